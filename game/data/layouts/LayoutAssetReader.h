#pragma once
// Reads one compiled layout record (a MessagePack map of named columns)
// with the bounded codec. Every column the record lists must be there, so a
// stale or cut asset is refused instead of laying out zeros.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/codec/CodecError.h"
#include "engine/codec/MsgPackReader.h"
#include "game/data/master/Columns.h"
#include "game/data/layouts/LayoutColumnFormat.h"

namespace LocalApplication {

template <HasColumns T>
std::optional<T> ReadLayoutAsset(std::span<const std::uint8_t> bytes, std::string& error) {
    try {
        engine::MsgPackReader reader(bytes);
        T record{};
        const auto keys = ReadColumns(reader, record);
        for (const auto& name : ColumnNames<T>()) {
            if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
                error = "no column \"" + name + "\"";
                return std::nullopt;
            }
        }
        if (reader.Remaining() != 0) {
            error = "bytes after the record";
            return std::nullopt;
        }
        return record;
    } catch (const engine::CodecError& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace LocalApplication
