#pragma once
// AES-128-CBC with PKCS7 under the transfer key and IV of NCMBSecretConst.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace LocalApplication::NCMBVK {

class AesCrypt {
public:
    static constexpr int BlockSize = 128;
    static constexpr int KeySize = 128;

    struct Aes {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> iv;
        bool IsValid() const { return key.size() == 16 && iv.size() == 16; }
    };

    // A fresh random key and IV.
    static Aes CreateAes();
    // The key material of NCMBSecretConst; nothing when it is missing or is
    // not Base64 of 16 bytes each.
    static std::optional<Aes> CreateAesWithKey();

    // Nothing without key material.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain);
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::string_view text);
    // Nothing on any failure (key material, padding, block size).
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher);
    static std::optional<std::string> DecryptToString(std::span<const std::uint8_t> cipher);

    // Empty when the secure source fails.
    static std::vector<std::uint8_t> GenerateAesKey();
    static std::vector<std::uint8_t> GenerateAesIV();
    static std::string GenerateAesKeyString();
    static std::string GenerateAesIVString();
};

}  // namespace LocalApplication::NCMBVK
