/*
 * Turns bytes into Base64 text and back, in the standard and the URL-safe alphabet. Encode and
 * Decode do the bit work; the URL-safe pair only swaps two characters and removes or restores the
 * padding around them. Empty input gives empty output in both directions.
 */
#include "engine/codec/Base64.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The padding sign also gives -1, so Decode refuses one that stands anywhere but at the end.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        // n bytes fill n + 1 digits and the rest is padding. The single byte 0x4D makes the group
        // 0x4D0000, whose first digits are 19 and 16, giving "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out.push_back(k <= n ? Alphabet[(group >> (18 - 6 * k)) & 0x3f] : '=');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs count as padding; in "====" the first two are left as digits and are
    // refused.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    const std::size_t digits = text.size() - padding;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int v = Value(text[i]);
        if (v < 0) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(v);
        if (i % 4 == 3) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            out.push_back(static_cast<std::uint8_t>(group >> 8));
            out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    if (padding == 2) {
        // Two digits carry 12 bits, of which the upper 8 are the byte: "TQ==" gives 19 * 64 + 16 =
        // 1232, and 1232 >> 4 is 0x4D.
        out.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        // Three digits carry 18 bits: two bytes and 2 spare bits at the bottom.
        out.push_back(static_cast<std::uint8_t>(group >> 10));
        out.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return out;
}

std::string Base64::EncodeUrlSafe(std::span<const std::uint8_t> bytes) {
    std::string text = Encode(bytes);
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    // Encode writes the sign only as padding, so everything from the first one on can go.
    text.erase(std::find(text.begin(), text.end(), '='), text.end());
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::DecodeUrlSafe(std::string_view text) {
    std::string standard(text);
    std::replace(standard.begin(), standard.end(), '-', '+');
    std::replace(standard.begin(), standard.end(), '_', '/');
    // One digit left over holds 6 bits, less than a byte, so no encoding has this length. A
    // remainder of 2 gets two signs below, and 3 gets one.
    if (standard.size() % 4 == 1) return std::nullopt;
    while (standard.size() % 4 != 0) standard.push_back('=');
    return Decode(standard);
}

}  // namespace engine
