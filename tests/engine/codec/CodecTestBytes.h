/*
 * Turns hex text into bytes for the codec tests, two digits at a time, skipping spaces between
 * pairs but not inside one.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// "92 01 c3" -> bytes, for readable expectations.
inline std::vector<std::uint8_t> HexBytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}
