/*
 * Hashes a whole byte range in one OpenSSL call, and throws if the call fails or the digest is not
 * 16 bytes long.
 */
#include "engine/codec/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::array<std::uint8_t, Md5::DigestSize> Md5::Hash(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, DigestSize> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != DigestSize)
        throw std::runtime_error("MD5 is not available");
    return digest;
}

}  // namespace engine
