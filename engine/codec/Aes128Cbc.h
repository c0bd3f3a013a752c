#pragma once
// AES-128 in CBC mode with PKCS7 padding.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Aes128Cbc {
public:
    static constexpr std::size_t KeySize = 16;
    static constexpr std::size_t IvSize = 16;

    // Nothing on any failure: a key or IV of another size, bad padding,
    // a cipher text that is not whole blocks.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain,
                                                            std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv);
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher,
                                                            std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv);
};

}  // namespace engine
