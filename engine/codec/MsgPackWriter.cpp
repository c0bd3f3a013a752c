/*
 * Appends encoded values to one growing buffer, which Release finally moves out. Each write picks
 * its lead byte by size and puts numbers in big-endian order. Headers only announce what follows:
 * the caller must then write exactly that many elements or bytes, as the writer keeps no count.
 */
#include "engine/codec/MsgPackWriter.h"

#include <bit>
#include <limits>

namespace engine {

void MsgPackWriter::PutBE(std::uint64_t value, int bytes) {
    // Starts with the highest wanted byte and drops bits above the width: 300 in two bytes gives
    // 01 2c.
    for (int i = bytes - 1; i >= 0; --i) Put(static_cast<std::uint8_t>(value >> (8 * i)));
}

void MsgPackWriter::WriteNil() { Put(0xc0); }

void MsgPackWriter::WriteBool(bool value) { Put(value ? 0xc3 : 0xc2); }

void MsgPackWriter::WriteUInt(std::uint64_t value) {
    if (value <= 0x7f) {
        Put(static_cast<std::uint8_t>(value));
    } else if (value <= 0xff) {
        Put(0xcc);
        PutBE(value, 1);
    } else if (value <= 0xffff) {
        Put(0xcd);
        PutBE(value, 2);
    } else if (value <= 0xffffffffu) {
        Put(0xce);
        PutBE(value, 4);
    } else {
        Put(0xcf);
        PutBE(value, 8);
    }
}

void MsgPackWriter::WriteInt(std::int64_t value) {
    if (value >= 0) {
        WriteUInt(static_cast<std::uint64_t>(value));
    } else if (value >= -32) {
        // The low byte is already the encoding: -32 becomes e0 and -1 becomes ff.
        Put(static_cast<std::uint8_t>(value));
    } else if (value >= std::numeric_limits<std::int8_t>::min()) {
        Put(0xd0);
        // Conversion to unsigned keeps the two's complement, of which PutBE writes the low bytes:
        // -33 becomes d0 df, and -200 in the next form d1 ff 38.
        PutBE(static_cast<std::uint64_t>(value), 1);
    } else if (value >= std::numeric_limits<std::int16_t>::min()) {
        Put(0xd1);
        PutBE(static_cast<std::uint64_t>(value), 2);
    } else if (value >= std::numeric_limits<std::int32_t>::min()) {
        Put(0xd2);
        PutBE(static_cast<std::uint64_t>(value), 4);
    } else {
        Put(0xd3);
        PutBE(static_cast<std::uint64_t>(value), 8);
    }
}

void MsgPackWriter::WriteString(std::string_view utf8) {
    const auto size = utf8.size();
    if (size <= 31) {
        // The length has five bits here, hence the limit of 31.
        Put(static_cast<std::uint8_t>(0xa0 | size));
    } else if (size <= 0xff) {
        Put(0xd9);
        PutBE(size, 1);
    } else if (size <= 0xffff) {
        Put(0xda);
        PutBE(size, 2);
    } else {
        Put(0xdb);
        PutBE(size, 4);
    }
    out_.insert(out_.end(), utf8.begin(), utf8.end());
}

void MsgPackWriter::WriteBin(std::span<const std::uint8_t> bytes) {
    const auto size = bytes.size();
    if (size <= 0xff) {
        // Byte strings have no form with the length inside the lead byte, so even an empty one
        // takes two bytes of header.
        Put(0xc4);
        PutBE(size, 1);
    } else if (size <= 0xffff) {
        Put(0xc5);
        PutBE(size, 2);
    } else {
        Put(0xc6);
        PutBE(size, 4);
    }
    WriteRaw(bytes);
}

void MsgPackWriter::WriteBin32(std::span<const std::uint8_t> bytes) {
    Put(0xc6);
    PutBE(bytes.size(), 4);
    WriteRaw(bytes);
}

void MsgPackWriter::WriteArrayHeader(std::uint32_t count) {
    if (count <= 15) {
        Put(static_cast<std::uint8_t>(0x90 | count));
    } else if (count <= 0xffff) {
        Put(0xdc);
        PutBE(count, 2);
    } else {
        Put(0xdd);
        PutBE(count, 4);
    }
}

void MsgPackWriter::WriteMapHeader(std::uint32_t count) {
    if (count <= 15) {
        Put(static_cast<std::uint8_t>(0x80 | count));
    } else if (count <= 0xffff) {
        Put(0xde);
        PutBE(count, 2);
    } else {
        Put(0xdf);
        PutBE(count, 4);
    }
}

void MsgPackWriter::WriteExtHeader(std::int8_t type, std::uint32_t length) {
    // Only these five lengths have a form without a length field. A length of 3 gives c7 03 and
    // then the type, and 0 takes the same route.
    switch (length) {
        case 1: Put(0xd4); break;
        case 2: Put(0xd5); break;
        case 4: Put(0xd6); break;
        case 8: Put(0xd7); break;
        case 16: Put(0xd8); break;
        default:
            if (length <= 0xff) {
                Put(0xc7);
                PutBE(length, 1);
            } else if (length <= 0xffff) {
                Put(0xc8);
                PutBE(length, 2);
            } else {
                Put(0xc9);
                PutBE(length, 4);
            }
    }
    Put(static_cast<std::uint8_t>(type));
}

void MsgPackWriter::WriteDouble(double value) {
    // Outside the float range the cast itself would be undefined.
    const bool inRange = value >= std::numeric_limits<float>::lowest() && value <= std::numeric_limits<float>::max();
    const float single = inRange ? static_cast<float>(value) : 0.0f;
    // Survival is tested by converting back: 0.5 returns unchanged and becomes ca 3f 00 00 00,
    // while 0.1 does not and takes nine bytes. NaN and the infinities fail the range test and keep
    // the 64-bit form.
    const bool fits = inRange && static_cast<double>(single) == value;
    const std::uint64_t bits = fits ? std::bit_cast<std::uint32_t>(single) : std::bit_cast<std::uint64_t>(value);
    const int size = fits ? 4 : 8;
    out_.push_back(fits ? 0xca : 0xcb);
    for (int i = size - 1; i >= 0; --i) out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void MsgPackWriter::WriteRaw(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

// The thresholds must stay the same as in WriteUInt, because Lz4BlockEnvelope::Wrap announces its
// length list by these sizes. For 300 the result is 3: the lead byte and two more.
std::size_t MsgPackWriter::UIntSize(std::uint64_t value) {
    if (value <= 0x7f) return 1;
    if (value <= 0xff) return 2;
    if (value <= 0xffff) return 3;
    if (value <= 0xffffffffu) return 5;
    return 9;
}

}  // namespace engine
