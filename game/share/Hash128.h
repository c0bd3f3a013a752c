#pragma once
// A 128-bit content hash, written as 32 hexadecimal digits. The all-zero
// hash is not a valid one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace LocalApplication {

struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    bool isValid() const {
        for (std::uint8_t b : bytes) {
            if (b != 0) return true;
        }
        return false;
    }

    // Lower-case digits, first byte first.
    std::string ToString() const {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string text;
        for (std::uint8_t b : bytes) {
            text += kDigits[b >> 4];
            text += kDigits[b & 0x0F];
        }
        return text;
    }

    // 32 hexadecimal digits of either case; anything else gives the
    // all-zero (invalid) hash.
    static Hash128 Parse(std::string_view text) {
        Hash128 hash;
        if (text.size() != 32) return hash;
        for (std::size_t i = 0; i < 32; ++i) {
            const char c = text[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return Hash128{};
            hash.bytes[i / 2] = static_cast<std::uint8_t>(hash.bytes[i / 2] << 4 | digit);
        }
        return hash;
    }

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace LocalApplication
