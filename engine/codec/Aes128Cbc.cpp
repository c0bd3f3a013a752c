/*
 * Encrypts and decrypts whole buffers in memory through OpenSSL's EVP interface. Both public
 * methods go through Run and differ only in the direction flag, so they share the size checks and
 * the handling of failures. Each call makes its own context and keeps nothing for the next.
 */
#include "engine/codec/Aes128Cbc.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace engine {

namespace {

std::optional<std::vector<std::uint8_t>> Run(bool encrypt, std::span<const std::uint8_t> input,
                                             std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Aes128Cbc::KeySize || iv.size() != Aes128Cbc::IvSize) return std::nullopt;
    // OpenSSL takes the length as an int; the margin of 32 keeps the padded output length within
    // an int as well.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - 32)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of input become 32.
    std::vector<std::uint8_t> out(input.size() + 16);
    int written = 0;
    int tail = 0;
    // Final writes behind what Update wrote: the padded last block when encrypting, the rest after
    // the padding check when decrypting. Encrypting 20 bytes gives 16 and then 16, and the buffer
    // of 36 is cut to 32.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Aes128Cbc::Encrypt(std::span<const std::uint8_t> plain,
                                                            std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv) {
    return Run(true, plain, key, iv);
}

std::optional<std::vector<std::uint8_t>> Aes128Cbc::Decrypt(std::span<const std::uint8_t> cipher,
                                                            std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv) {
    return Run(false, cipher, key, iv);
}

}  // namespace engine
