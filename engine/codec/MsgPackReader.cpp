/*
 * Walks a byte range with one position that moves forward as values are read. The typed reads take
 * a lead byte, derive a width or count from it and then consume the rest through bounds-checked
 * helpers. NextType looks without consuming, so callers can choose a read by it. A failed read may
 * already have consumed the lead byte, so the position is not to be relied on after a CodecError.
 * Array and map headers do not count as nesting by themselves; a caller that descends recursively
 * holds a Nest() guard, as SkipValue does.
 */
#include "engine/codec/MsgPackReader.h"

#include <bit>
#include <limits>

#include "engine/codec/CodecError.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw CodecError(message); }

}  // namespace

MsgPackReader::Nesting::Nesting(MsgPackReader& reader) : reader_(reader) {
    if (++reader_.depth_ > MaxDepth) {
        // The destructor does not run for an object whose constructor throws, so the count is
        // taken back here. Level 64 still passes and level 65 fails.
        --reader_.depth_;
        Fail("MessagePack nesting is deeper than the limit");
    }
}

std::uint8_t MsgPackReader::Peek() const {
    if (End()) Fail("MessagePack data ends early");
    return bytes_[pos_];
}

std::uint8_t MsgPackReader::Take() {
    const auto byte = Peek();
    ++pos_;
    return byte;
}

std::uint64_t MsgPackReader::TakeBE(int bytes) {
    // The full width is checked once up front, which lets the loop index without further checks.
    // The bytes 01 2c give 1 * 256 + 44 = 300.
    if (Remaining() < static_cast<std::size_t>(bytes)) Fail("MessagePack data ends early");
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | bytes_[pos_++];
    return value;
}

MsgPackType MsgPackReader::NextType() const {
    const auto b = Peek();
    // Takes out both ends of the byte range, so the comparisons below only need upper bounds: what
    // reaches the next line is 80 to df.
    if (b <= 0x7f || b >= 0xe0) return MsgPackType::Integer;
    if (b <= 0x8f) return MsgPackType::Map;
    if (b <= 0x9f) return MsgPackType::Array;
    if (b <= 0xbf) return MsgPackType::String;
    switch (b) {
        case 0xc0: return MsgPackType::Nil;
        case 0xc1: return MsgPackType::Never;
        case 0xc2:
        case 0xc3: return MsgPackType::Bool;
        case 0xc4:
        case 0xc5:
        case 0xc6: return MsgPackType::Binary;
        case 0xc7:
        case 0xc8:
        case 0xc9:
        case 0xd4:
        case 0xd5:
        case 0xd6:
        case 0xd7:
        case 0xd8: return MsgPackType::Extension;
        case 0xca:
        case 0xcb: return MsgPackType::Float;
        case 0xd9:
        case 0xda:
        case 0xdb: return MsgPackType::String;
        case 0xdc:
        case 0xdd: return MsgPackType::Array;
        case 0xde:
        case 0xdf: return MsgPackType::Map;
        default: return MsgPackType::Integer;  // cc-cf, d0-d3
    }
}

bool MsgPackReader::TryReadNil() {
    if (Peek() != 0xc0) return false;
    ++pos_;
    return true;
}

bool MsgPackReader::ReadBool() {
    switch (Take()) {
        case 0xc2: return false;
        case 0xc3: return true;
        default: Fail("MessagePack flag expected");
    }
}

// The 128-bit result holds the whole signed and unsigned 64-bit ranges, so one decoder serves
// every integer width and InRange does the narrowing.
__int128 MsgPackReader::ReadInteger() {
    const auto b = Take();
    if (b <= 0x7f) return b;
    // The byte is its own value in two's complement: e0 is -32 and ff is -1.
    if (b >= 0xe0) return static_cast<std::int8_t>(b);
    switch (b) {
        case 0xcc: return TakeBE(1);
        case 0xcd: return TakeBE(2);
        case 0xce: return TakeBE(4);
        case 0xcf: return TakeBE(8);
        // The cast to the encoded width restores the sign: d0 80 is -128, where the bare byte
        // would give 128.
        case 0xd0: return static_cast<std::int8_t>(TakeBE(1));
        case 0xd1: return static_cast<std::int16_t>(TakeBE(2));
        case 0xd2: return static_cast<std::int32_t>(TakeBE(4));
        case 0xd3: return static_cast<std::int64_t>(TakeBE(8));
        default: Fail("MessagePack integer expected");
    }
}

namespace {

template <class T>
T InRange(__int128 value) {
    // The comparison is made in 128 bits, so it is exact for each T. The encoded width does not
    // matter: ReadUInt8 takes cd 00 05 as 5 but refuses 256, and ReadUInt64 refuses -1.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        Fail("MessagePack integer out of range");
    return static_cast<T>(value);
}

}  // namespace

std::int64_t MsgPackReader::ReadInt64() { return InRange<std::int64_t>(ReadInteger()); }

double MsgPackReader::ReadDouble() {
    // Tested before Take, because ReadInteger consumes the lead byte itself. Integers beyond 2^53
    // may be rounded.
    if (NextType() == MsgPackType::Integer) return static_cast<double>(ReadInteger());
    const std::uint8_t code = Take();
    if (code == 0xca) return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(TakeBE(4))));
    if (code == 0xcb) return std::bit_cast<double>(TakeBE(8));
    throw CodecError("a number expected");
}
std::uint64_t MsgPackReader::ReadUInt64() { return InRange<std::uint64_t>(ReadInteger()); }
std::int32_t MsgPackReader::ReadInt32() { return InRange<std::int32_t>(ReadInteger()); }
std::uint32_t MsgPackReader::ReadUInt32() { return InRange<std::uint32_t>(ReadInteger()); }
std::uint8_t MsgPackReader::ReadUInt8() { return InRange<std::uint8_t>(ReadInteger()); }

std::span<const std::uint8_t> MsgPackReader::ReadRaw(std::size_t count) {
    // Comparing with the bytes left, rather than adding count to the position, cannot overflow.
    // The result is a view into the input, not a copy, and lives only as long as those bytes.
    if (count > Remaining()) Fail("MessagePack data ends early");
    auto part = bytes_.subspan(pos_, count);
    pos_ += count;
    return part;
}

std::string MsgPackReader::ReadString() {
    const auto b = Take();
    std::uint64_t size = 0;
    if (b >= 0xa0 && b <= 0xbf) {
        // The low five bits are the length, so a5 starts a text of 5 bytes.
        size = b & 0x1f;
    } else if (b == 0xd9) {
        size = TakeBE(1);
    } else if (b == 0xda) {
        size = TakeBE(2);
    } else if (b == 0xdb) {
        size = TakeBE(4);
    } else {
        Fail("MessagePack text expected");
    }
    const auto raw = ReadRaw(size);
    return std::string(raw.begin(), raw.end());
}

std::span<const std::uint8_t> MsgPackReader::ReadBin() {
    const auto b = Take();
    std::uint64_t size = 0;
    if (b == 0xc4) {
        size = TakeBE(1);
    } else if (b == 0xc5) {
        size = TakeBE(2);
    } else if (b == 0xc6) {
        size = TakeBE(4);
    } else {
        Fail("MessagePack byte string expected");
    }
    return ReadRaw(size);
}

std::uint32_t MsgPackReader::ReadArrayHeader() {
    const auto b = Take();
    std::uint64_t count = 0;
    if (b >= 0x90 && b <= 0x9f) {
        count = b & 0x0f;
    } else if (b == 0xdc) {
        count = TakeBE(2);
    } else if (b == 0xdd) {
        count = TakeBE(4);
    } else {
        Fail("MessagePack array expected");
    }
    // Every element takes at least one byte.
    if (count > Remaining()) Fail("MessagePack array count exceeds the data");
    return static_cast<std::uint32_t>(count);
}

std::uint32_t MsgPackReader::ReadMapHeader() {
    const auto b = Take();
    std::uint64_t count = 0;
    if (b >= 0x80 && b <= 0x8f) {
        count = b & 0x0f;
    } else if (b == 0xde) {
        count = TakeBE(2);
    } else if (b == 0xdf) {
        count = TakeBE(4);
    } else {
        Fail("MessagePack map expected");
    }
    // Each entry needs at least one byte for its key and one for its value, so 82 must be followed
    // by 4 bytes or more. The 64-bit count keeps the doubling from overflowing.
    if (count * 2 > Remaining()) Fail("MessagePack map count exceeds the data");
    return static_cast<std::uint32_t>(count);
}

MsgPackReader::ExtHeader MsgPackReader::ReadExtHeader() {
    const auto b = Take();
    std::uint64_t length = 0;
    switch (b) {
        // These forms imply the length in the lead byte; c7 to c9 carry it as a number before the
        // type.
        case 0xd4: length = 1; break;
        case 0xd5: length = 2; break;
        case 0xd6: length = 4; break;
        case 0xd7: length = 8; break;
        case 0xd8: length = 16; break;
        case 0xc7: length = TakeBE(1); break;
        case 0xc8: length = TakeBE(2); break;
        case 0xc9: length = TakeBE(4); break;
        default: Fail("MessagePack extension expected");
    }
    const auto type = static_cast<std::int8_t>(Take());
    // The length covers the body alone, so it is checked after the type byte has been taken.
    if (length > Remaining()) Fail("MessagePack extension length exceeds the data");
    return {type, static_cast<std::uint32_t>(length)};
}

void MsgPackReader::Skip() { SkipValue(); }

void MsgPackReader::SkipValue() {
    switch (NextType()) {
        case MsgPackType::Nil:
        // NextType has already looked at this byte, so stepping over it stays in bounds.
        case MsgPackType::Bool: ++pos_; return;
        case MsgPackType::Integer: ReadInteger(); return;
        case MsgPackType::Float: {
            const auto b = Take();
            ReadRaw(b == 0xca ? 4 : 8);
            return;
        }
        case MsgPackType::String: ReadString(); return;
        case MsgPackType::Binary: ReadBin(); return;
        case MsgPackType::Extension: ReadRaw(ReadExtHeader().length); return;
        case MsgPackType::Array: {
            // The guard lives until the case returns, so depth grows with nested values and not
            // with neighbours. This bounds the recursion on hostile input.
            auto nest = Nest();
            for (auto n = ReadArrayHeader(); n > 0; --n) SkipValue();
            return;
        }
        case MsgPackType::Map: {
            auto nest = Nest();
            // Two skips for each entry, the key and then the value.
            for (auto n = ReadMapHeader(); n > 0; --n) {
                SkipValue();
                SkipValue();
            }
            return;
        }
        case MsgPackType::Never: Fail("MessagePack byte c1 is never used");
    }
}

}  // namespace engine
