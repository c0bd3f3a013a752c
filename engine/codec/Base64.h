#pragma once
// Base64 (RFC 4648) and the URL-safe form of the gift links and the data
// transfer: "-" for "+", "_" for "/", padding removed.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing for text that is not padded Base64 of the standard alphabet.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

    static std::string EncodeUrlSafe(std::span<const std::uint8_t> bytes);
    // Accepts either alphabet, with or without padding.
    static std::optional<std::vector<std::uint8_t>> DecodeUrlSafe(std::string_view text);
};

}  // namespace engine
