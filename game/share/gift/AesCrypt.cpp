/*
 * Runs a gift's bytes through the engine's AES-128-CBC in either direction, with the key and IV
 * fetched from SecretConst on each call.
 */
#include "game/share/gift/AesCrypt.h"

#include "engine/codec/Aes128Cbc.h"
#include "game/share/gift/SecretConst.h"

namespace LocalApplication {

std::optional<std::vector<std::uint8_t>> AesCrypt::Encrypt(std::span<const std::uint8_t> plain) {
    const auto* key = SecretConst::InitialAesKey();
    const auto* iv = SecretConst::InitialAesIV();
    // SecretConst can return null for either pointer, so both are tested before they are
    // dereferenced.
    if (!key || !iv) return std::nullopt;
    return engine::Aes128Cbc::Encrypt(plain, *key, *iv);
}

std::optional<std::vector<std::uint8_t>> AesCrypt::Decrypt(std::span<const std::uint8_t> cipher) {
    const auto* key = SecretConst::InitialAesKey();
    const auto* iv = SecretConst::InitialAesIV();
    if (!key || !iv) return std::nullopt;
    return engine::Aes128Cbc::Decrypt(cipher, *key, *iv);
}

}  // namespace LocalApplication
