/*
 * Packs a JSON tree depth first: Write emits the value it is given and calls itself for array
 * elements and map values, and Pack hands out the bytes once the outermost call returns.
 */
#include "tools/gamedata/JsonPacker.h"

#include <stdexcept>

#include "engine/codec/MsgPackWriter.h"

namespace LocalApplication::JsonPacker {
namespace {

void Write(engine::MsgPackWriter& w, const nlohmann::json& value) {
    using Type = nlohmann::json::value_t;
    // The library parses a non-negative whole number as unsigned and a negative one as integer, so
    // the two need separate cases to keep the full 64-bit range of both.
    switch (value.type()) {
        case Type::null: w.WriteNil(); return;
        case Type::boolean: w.WriteBool(value.get<bool>()); return;
        case Type::number_integer: w.WriteInt(value.get<std::int64_t>()); return;
        case Type::number_unsigned: w.WriteUInt(value.get<std::uint64_t>()); return;
        case Type::number_float: w.WriteDouble(value.get<double>()); return;
        case Type::string: w.WriteString(value.get_ref<const std::string&>()); return;
        case Type::array:
            // The header carries the count, so exactly that many elements must follow it.
            w.WriteArrayHeader(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value) Write(w, element);
            return;
        case Type::object:
            w.WriteMapHeader(static_cast<std::uint32_t>(value.size()));
            for (const auto& [key, element] : value.items()) {
                w.WriteString(key);
                Write(w, element);
            }
            return;
        // Binary and discarded values end here.
        default: throw std::runtime_error("a table holds no value of this kind");
    }
}

}  // namespace

std::vector<std::uint8_t> Pack(const nlohmann::json& value) {
    engine::MsgPackWriter w;
    Write(w, value);
    return w.Release();
}

}  // namespace LocalApplication::JsonPacker
