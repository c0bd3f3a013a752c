/*
 * Encrypts and decrypts transfer bytes with AES-128 in CBC mode, and draws random keys and IVs.
 * Both directions take their key material from CreateAesWithKey, which decodes and checks the
 * constants again on each call. The generators stand apart: Encrypt and Decrypt do not use what
 * they return.
 */
#include "game/share/transfer/AesCrypt.h"

#include "engine/codec/Aes128Cbc.h"
#include "engine/codec/Base64.h"
#include "engine/codec/SecureRandom.h"
#include "game/share/transfer/NCMBSecretConst.h"

namespace LocalApplication::NCMBVK {
namespace {

// A failed draw becomes an empty vector, which Aes::IsValid rejects and the string generators pass
// on as empty text.
std::vector<std::uint8_t> Random16() { return engine::SecureRandom::Bytes(16).value_or(std::vector<std::uint8_t>{}); }

}  // namespace

AesCrypt::Aes AesCrypt::CreateAes() { return Aes{Random16(), Random16()}; }

std::optional<AesCrypt::Aes> AesCrypt::CreateAesWithKey() {
    auto key = engine::Base64::Decode(NCMBSecretConst::InitialAesKey());
    auto iv = engine::Base64::Decode(NCMBSecretConst::InitialAesIV());
    if (!key || !iv) return std::nullopt;
    Aes aes{std::move(*key), std::move(*iv)};
    // Decoding alone does not prove the length: text that decodes to 15 or 17 bytes stops here.
    if (!aes.IsValid()) return std::nullopt;
    return aes;
}

// PKCS7 adds 1 to 16 bytes, so 16 bytes of input give 32 and an empty input gives 16.
std::optional<std::vector<std::uint8_t>> AesCrypt::Encrypt(std::span<const std::uint8_t> plain) {
    const auto aes = CreateAesWithKey();
    if (!aes) return std::nullopt;
    return engine::Aes128Cbc::Encrypt(plain, aes->key, aes->iv);
}

std::optional<std::vector<std::uint8_t>> AesCrypt::Encrypt(std::string_view text) {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> AesCrypt::Decrypt(std::span<const std::uint8_t> cipher) {
    const auto aes = CreateAesWithKey();
    if (!aes) return std::nullopt;
    return engine::Aes128Cbc::Decrypt(cipher, aes->key, aes->iv);
}

std::optional<std::string> AesCrypt::DecryptToString(std::span<const std::uint8_t> cipher) {
    const auto plain = Decrypt(cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::vector<std::uint8_t> AesCrypt::GenerateAesKey() { return Random16(); }
std::vector<std::uint8_t> AesCrypt::GenerateAesIV() { return Random16(); }

std::string AesCrypt::GenerateAesKeyString() {
    const auto key = GenerateAesKey();
    return key.empty() ? std::string() : engine::Base64::Encode(key);
}

std::string AesCrypt::GenerateAesIVString() {
    const auto iv = GenerateAesIV();
    return iv.empty() ? std::string() : engine::Base64::Encode(iv);
}

}  // namespace LocalApplication::NCMBVK
