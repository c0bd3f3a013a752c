#pragma once
// The gift link's cipher: AES-128-CBC with PKCS7 padding under the
// SecretConst key and IV (the same for every link).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace LocalApplication {

class AesCrypt {
public:
    // Nothing on any failure, the key material missing included.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain);
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher);
};

}  // namespace LocalApplication
