#pragma once
// The float forms of the table assets, beside the save's codec, which has no
// float reader or writer yet: a float column is packed in its shortest exact
// form (32 bits when the value survives them, else 64) and read from either
// form or from an integer.
#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/codec/CodecError.h"
#include "engine/codec/MsgPackReader.h"
#include "engine/codec/MsgPackWriter.h"

namespace LocalApplication::MsgPackFloat {

inline double Read(engine::MsgPackReader& r) {
    if (r.NextType() == engine::MsgPackType::Integer) return static_cast<double>(r.ReadInt64());
    if (r.NextType() != engine::MsgPackType::Float) throw engine::CodecError("a number expected");
    const bool single = r.ReadRaw(1)[0] == 0xca;
    std::uint64_t bits = 0;
    for (const auto byte : r.ReadRaw(single ? 4 : 8)) bits = bits << 8 | byte;
    return single ? static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits)))
                  : std::bit_cast<double>(bits);
}

inline void Write(engine::MsgPackWriter& w, double value) {
    // Outside the float range the cast itself would be undefined.
    const bool inRange = value >= std::numeric_limits<float>::lowest() && value <= std::numeric_limits<float>::max();
    const auto single = inRange ? static_cast<float>(value) : 0.0f;
    const bool fits = inRange && static_cast<double>(single) == value;
    const std::uint64_t bits = fits ? std::bit_cast<std::uint32_t>(single) : std::bit_cast<std::uint64_t>(value);
    const int size = fits ? 4 : 8;
    std::uint8_t bytes[9] = {static_cast<std::uint8_t>(fits ? 0xca : 0xcb)};
    for (int i = 0; i < size; ++i) bytes[1 + i] = static_cast<std::uint8_t>(bits >> (8 * (size - 1 - i)));
    w.WriteRaw(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(1 + size)));
}

}  // namespace LocalApplication::MsgPackFloat
