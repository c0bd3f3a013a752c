/*
 * Derives keys with OpenSSL's PBKDF2 over HMAC-SHA-256 and compares byte strings without stopping
 * at the first difference. The text overload only reinterprets its characters as bytes and
 * forwards them.
 */
#include "engine/codec/Pbkdf2.h"

#include <openssl/evp.h>

namespace engine {

std::vector<std::uint8_t> Pbkdf2::Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                         std::uint32_t iterations, std::size_t length) {
    // Length 0 is refused, so an empty result always means failure and callers can test for it.
    if (iterations == 0 || iterations > MaxIterations || length == 0 || length > MaxKeyLength) return {};
    std::vector<std::uint8_t> key(length);
    // OpenSSL reads a null password pointer as "no password"; keep it valid.
    static const char empty = 0;
    const char* text = password.empty() ? &empty : reinterpret_cast<const char*>(password.data());
    const unsigned char* saltBytes = salt.empty() ? reinterpret_cast<const unsigned char*>(&empty) : salt.data();
    if (PKCS5_PBKDF2_HMAC(text, static_cast<int>(password.size()), saltBytes, static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(length), key.data()) != 1) {
        return {};
    }
    return key;
}

std::vector<std::uint8_t> Pbkdf2::Sha256(std::string_view password, std::span<const std::uint8_t> salt,
                                         std::uint32_t iterations, std::size_t length) {
    return Sha256(std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()), salt, iterations,
                  length);
}

bool Pbkdf2::ConstantTimeEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size()) return false;
    std::uint8_t difference = 0;
    // Differences are gathered over the full length, so the loop does not end sooner for an early
    // mismatch. Only unequal sizes return at once.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace engine
