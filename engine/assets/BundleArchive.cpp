/*
 * Writes and reads the bundle file format. Write checks each entry against the size limits,
 * appends it and ends with the checksum. Read goes from cheap to detailed checks: size and magic,
 * checksum, version, entry count, then the entries themselves. A failure at any step returns no
 * entries at all.
 */
#include "engine/assets/BundleArchive.h"

#include <zlib.h>

#include <cstring>

#include "engine/assets/ByteIo.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'M', 'B', 'N'};

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt; feed large inputs in pieces.
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size() - pos, 1u << 30);
        crc = crc32(crc, bytes.data() + pos, static_cast<uInt>(piece));
        pos += piece;
    }
    return static_cast<std::uint32_t>(crc);
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool BundleArchive::Write(const std::vector<BundleEntry>& entries, std::vector<std::uint8_t>& out) {
    out.clear();
    ByteWriter w(out);
    w.Bytes({reinterpret_cast<const std::uint8_t*>(kMagic), 4});
    w.U32(kVersion);
    w.U32(static_cast<std::uint32_t>(entries.size()));
    for (const auto& e : entries) {
        // The name and type limits match those in Read, so what is written here can be read back.
        // An empty type is allowed, an empty name is not.
        if (e.name.empty() || e.name.size() > kMaxNameLength || e.type.size() > kMaxTypeLength ||
            e.bytes.size() > UINT32_MAX) {
            // Drops the entries already written, so a failed call leaves no partial file in out.
            out.clear();
            return false;
        }
        w.Block(e.name);
        w.Block(e.type);
        w.Block(e.bytes);
    }
    // The checksum is computed before its own four bytes are appended, so it covers just what
    // precedes it.
    w.U32(Crc32(out));
    return true;
}

std::optional<std::vector<BundleEntry>> BundleArchive::Read(std::span<const std::uint8_t> bytes,
                                                           std::string* error) {
    // 16 bytes is an empty bundle: magic, version, count and checksum at four bytes each. The size
    // test comes first because memcmp and the spans below rely on it.
    if (bytes.size() < 16 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        Fail(error, "not a bundle file");
        return std::nullopt;
    }
    const auto body = bytes.first(bytes.size() - 4);
    ByteReader tail(bytes.last(4));
    std::uint32_t storedCrc = 0;
    tail.U32(storedCrc);
    if (Crc32(body) != storedCrc) {
        Fail(error, "checksum mismatch (damaged or cut file)");
        return std::nullopt;
    }
    // Skips the magic. The checksum is already cut off, so remaining() counts entry bytes alone
    // once version and count are read.
    ByteReader r(body.subspan(4));
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    if (!r.U32(version) || version != kVersion) {
        Fail(error, "unsupported bundle version");
        return std::nullopt;
    }
    // Every entry takes at least 12 bytes, which bounds a forged count.
    if (!r.U32(count) || count > r.remaining() / 12) {
        Fail(error, "entry count exceeds the file");
        return std::nullopt;
    }
    // The bound above keeps this allocation in proportion to the file: with 40 bytes left, a count
    // above 3 is refused.
    std::vector<BundleEntry> entries(count);
    for (auto& e : entries) {
        std::span<const std::uint8_t> payload;
        if (!r.Block(e.name, kMaxNameLength) || e.name.empty() || !r.Block(e.type, kMaxTypeLength) ||
            !r.Block(payload, r.remaining())) {
            Fail(error, "truncated entry");
            return std::nullopt;
        }
        // payload is a view into the input, so the entry takes its own copy.
        e.bytes.assign(payload.begin(), payload.end());
    }
    if (r.remaining() != 0) {
        Fail(error, "trailing bytes after the last entry");
        return std::nullopt;
    }
    return entries;
}

}  // namespace engine
