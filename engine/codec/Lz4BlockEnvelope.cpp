/*
 * Splits a payload into LZ4 blocks behind a length list, and reverses that on reading. Unwrap
 * looks at the leading bytes with a throwaway reader, then hands a fresh one to the routine for
 * the form it found; anything else passes through as plain data. Listed lengths are checked
 * against the limits before decompression starts, so a false length cannot cause a large
 * allocation.
 */
#include "engine/codec/Lz4BlockEnvelope.h"

#include <algorithm>

#include "engine/codec/CodecError.h"
#include "engine/codec/Lz4Block.h"
#include "engine/codec/MsgPackReader.h"
#include "engine/codec/MsgPackWriter.h"

namespace engine {

namespace {

// d4 to d8 are the fixed-size extension forms, c7 to c9 those with a length field.
bool IsExtension(std::uint8_t b) { return (b >= 0xd4 && b <= 0xd8) || (b >= 0xc7 && b <= 0xc9); }

bool IsArray(std::uint8_t b) { return (b >= 0x90 && b <= 0x9f) || b == 0xdc || b == 0xdd; }

void AppendBlock(std::vector<std::uint8_t>& payload, std::span<const std::uint8_t> block, std::size_t length) {
    auto plain = Lz4Block::Decompress(block, length);
    if (!plain) throw CodecError("LZ4 block does not decompress to its listed length");
    payload.insert(payload.end(), plain->begin(), plain->end());
}

std::vector<std::uint8_t> UnwrapSingleBlock(MsgPackReader& reader, std::size_t maxPayload) {
    const auto ext = reader.ReadExtHeader();
    const auto start = reader.Position();
    const auto length = reader.ReadUInt64();
    const auto used = reader.Position() - start;
    // Must come before the subtraction below, which would wrap around. With an extension of 103
    // bytes and a length of 300, stored as cd 01 2c, used is 3 and the block takes 100.
    if (used > ext.length) throw CodecError("LZ4 envelope length runs past its extension");
    if (length > maxPayload) throw CodecError("LZ4 payload exceeds the size limit");
    std::vector<std::uint8_t> payload;
    AppendBlock(payload, reader.ReadRaw(ext.length - used), static_cast<std::size_t>(length));
    return payload;
}

std::vector<std::uint8_t> UnwrapBlockArray(MsgPackReader& reader, std::size_t maxPayload) {
    // The first element is the length list, not a block. Unwrap has already made sure that the
    // count is at least 1.
    const auto blocks = reader.ReadArrayHeader() - 1;
    const auto ext = reader.ReadExtHeader();
    const auto start = reader.Position();
    std::vector<std::size_t> lengths;
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < blocks; ++i) {
        const auto length = reader.ReadUInt64();
        if (length > Lz4BlockEnvelope::BlockSize) throw CodecError("LZ4 block longer than 32,768 bytes");
        total += length;
        if (total > maxPayload) throw CodecError("LZ4 payload exceeds the size limit");
        if (reader.Position() - start > ext.length) throw CodecError("LZ4 length list runs past its extension");
        lengths.push_back(static_cast<std::size_t>(length));
    }
    // The list must end exactly where the extension does, or the blocks would be read from the
    // wrong place.
    if (reader.Position() - start != ext.length) throw CodecError("LZ4 length list does not fill its extension");
    std::vector<std::uint8_t> payload;
    payload.reserve(static_cast<std::size_t>(total));
    for (const auto length : lengths) AppendBlock(payload, reader.ReadBin(), length);
    return payload;
}

}  // namespace

std::vector<std::uint8_t> Lz4BlockEnvelope::Wrap(std::span<const std::uint8_t> payload) {
    std::vector<std::span<const std::uint8_t>> blocks;
    for (std::size_t at = 0; at < payload.size(); at += BlockSize)
        blocks.push_back(payload.subspan(at, std::min(BlockSize, payload.size() - at)));
    // An empty payload still gets one block, listed with length 0.
    if (blocks.empty()) blocks.push_back(payload);

    // The extension header precedes the lengths, so their encoded size is needed first. For 70,000
    // bytes the blocks are 32,768, 32,768 and 4,464; each length takes 3 bytes, so the list takes
    // 9 and the array has 4 elements.
    std::size_t listSize = 0;
    for (const auto& block : blocks) listSize += MsgPackWriter::UIntSize(block.size());

    MsgPackWriter out;
    out.WriteArrayHeader(static_cast<std::uint32_t>(blocks.size() + 1));
    out.WriteExtHeader(BlockArrayType, static_cast<std::uint32_t>(listSize));
    for (const auto& block : blocks) out.WriteUInt(block.size());
    for (const auto& block : blocks) out.WriteBin32(Lz4Block::Compress(block));
    return out.Release();
}

std::vector<std::uint8_t> Lz4BlockEnvelope::Unwrap(std::span<const std::uint8_t> file, std::size_t maxPayload) {
    MsgPackReader reader(file);
    if (!file.empty() && IsExtension(file[0])) {
        MsgPackReader probe(file);
        if (probe.ReadExtHeader().type == SingleBlockType) return UnwrapSingleBlock(reader, maxPayload);
    }
    if (!file.empty() && IsArray(file[0])) {
        MsgPackReader probe(file);
        // The order of the tests matters: ReadArrayHeader has checked the count against the bytes
        // left, so a count of at least 1 makes the index valid.
        if (probe.ReadArrayHeader() >= 1 && IsExtension(file[probe.Position()]) &&
            probe.ReadExtHeader().type == BlockArrayType)
            return UnwrapBlockArray(reader, maxPayload);
    }
    if (file.size() > maxPayload) throw CodecError("MessagePack payload exceeds the size limit");
    return std::vector<std::uint8_t>(file.begin(), file.end());
}

}  // namespace engine
