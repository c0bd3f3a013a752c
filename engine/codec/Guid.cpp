/*
 * Converts GUIDs between text, raw bytes and random values. Parse and ToString walk the same table
 * of byte positions, which makes them inverses apart from letter case.
 */
#include "engine/codec/Guid.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace engine {

namespace {

// Position in the byte array of each pair of hex digits of the text.
constexpr std::array<int, Guid::Size> TextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsHyphenAt(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    if (RAND_bytes(guid.bytes_.data(), static_cast<int>(Size)) != 1) throw std::runtime_error("no random bytes");
    // Byte 7 is written first in the third text group, so its high digit becomes the version, 4.
    guid.bytes_[7] = static_cast<std::uint8_t>((guid.bytes_[7] & 0x0f) | 0x40);
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    guid.bytes_[8] = static_cast<std::uint8_t>((guid.bytes_[8] & 0x3f) | 0x80);
    return guid;
}

std::optional<Guid> Guid::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != Size) return std::nullopt;
    Guid guid;
    std::copy(bytes.begin(), bytes.end(), guid.bytes_.begin());
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid guid;
    std::size_t pair = 0;
    // Each group has an even number of digits, so a pair never straddles a hyphen and i + 1 stays
    // inside the 36 characters.
    for (std::size_t i = 0; i < text.size();) {
        if (IsHyphenAt(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = Hex(text[i]);
        const int low = Hex(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The text "00112233-..." begins the array with 33 22 11 00.
        guid.bytes_[TextOrder[pair++]] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return guid;
}

std::string Guid::ToString() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t pair = 0; pair < Size; ++pair) {
        // The length is tested before each pair is added; an added hyphen moves it past the tested
        // value, so none is doubled.
        if (text.size() == 8 || text.size() == 13 || text.size() == 18 || text.size() == 23) text.push_back('-');
        const auto b = bytes_[TextOrder[pair]];
        text.push_back(Digits[b >> 4]);
        text.push_back(Digits[b & 0x0f]);
    }
    return text;
}

}  // namespace engine
