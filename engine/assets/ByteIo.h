/*
 * Provides the integer and length-prefixed block primitives that bundle data is built from. The
 * writer appends to a vector owned by the caller, and the reader moves a position through a span
 * it doesn't own, so both buffers must outlive them. What the writer's Block stores, the reader's
 * Block takes back.
 */
#pragma once
// Little-endian reading and writing for the bundle formats. The reader
// checks every length against the bytes that remain.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void U32(std::uint32_t v) {
        // Lowest byte first: 0x0102 is stored as 02 01 00 00.
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Bytes(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    void Text(const std::string& s) { out_.insert(out_.end(), s.begin(), s.end()); }
    // Length, then the bytes.
    void Block(std::span<const std::uint8_t> bytes) {
        U32(static_cast<std::uint32_t>(bytes.size()));
        Bytes(bytes);
    }
    void Block(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        Text(s);
    }

private:
    std::vector<std::uint8_t>& out_;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool U32(std::uint32_t& v) {
        if (remaining() < 4) return false;
        v = 0;
        // The cast comes before the shift so that the top byte is shifted as unsigned, not as a
        // signed int.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return true;
    }
    // A length-prefixed block of at most maxLength bytes.
    bool Block(std::span<const std::uint8_t>& out, std::size_t maxLength) {
        std::uint32_t length = 0;
        // When the length is refused its four bytes are already consumed, so a caller should stop
        // reading after false.
        if (!U32(length) || length > maxLength || length > remaining()) return false;
        // No copy is made: out points into the reader's input.
        out = bytes_.subspan(pos_, length);
        pos_ += length;
        return true;
    }
    bool Block(std::string& out, std::size_t maxLength) {
        std::span<const std::uint8_t> raw;
        if (!Block(raw, maxLength)) return false;
        out.assign(raw.begin(), raw.end());
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace engine
