#pragma once
// The envelope of the save, album and gift files: the MessagePack payload cut
// into blocks of at most 32,768 bytes, each LZ4-compressed, behind a list of
// their uncompressed lengths (extension type 98). Reading also accepts the
// older single-block form (extension type 99) and plain MessagePack.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Lz4BlockEnvelope {
public:
    static constexpr std::size_t BlockSize = 32768;
    static constexpr std::int8_t BlockArrayType = 98;
    static constexpr std::int8_t SingleBlockType = 99;

    static std::vector<std::uint8_t> Wrap(std::span<const std::uint8_t> payload);
    // The payload of file bytes; plain MessagePack comes back as it is.
    // Throws CodecError for a damaged envelope or a payload above maxPayload.
    static std::vector<std::uint8_t> Unwrap(std::span<const std::uint8_t> file, std::size_t maxPayload);
};

}  // namespace engine
