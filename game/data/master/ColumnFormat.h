#pragma once
// The stored form of each column type of the master tables, read with the
// save's bounded MessagePack reader. A record is a map of named columns,
// read through its column list (Columns.h): an absent or nil column keeps
// its default, a key the list does not name is skipped. Anything else that
// does not fit throws engine::CodecError naming the column, and the list
// element, it was found in.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/codec/CodecError.h"
#include "engine/codec/MsgPackReader.h"
#include "game/core/LocalizationHash.h"
#include "game/data/master/Columns.h"
#include "game/data/master/DisplayColor.h"
#include "game/data/master/FlowerColor.h"
#include "game/data/master/MasterSeason.h"
#include "game/data/master/PlaceType.h"

namespace LocalApplication {

template <class T>
struct ColumnFormat;

// Reads one map of named columns into record. Gives the keys met, for the
// assets whose every column must be there.
template <HasColumns R>
std::vector<std::string> ReadColumns(engine::MsgPackReader& r, R& record) {
    if (r.NextType() != engine::MsgPackType::Map) throw engine::CodecError("not a map of named columns");
    auto nest = r.Nest();
    std::vector<std::string> keys;
    for (auto n = r.ReadMapHeader(); n > 0; --n) {
        if (r.NextType() != engine::MsgPackType::String) throw engine::CodecError("a column name is not a text");
        keys.push_back(r.ReadString());
        const std::string& key = keys.back();
        bool known = false;
        auto read = [&](const char* name, auto& member) {
            if (known || key != name) return;
            known = true;
            if (r.TryReadNil()) return;
            try {
                ColumnFormat<std::remove_cvref_t<decltype(member)>>::Read(r, member);
            } catch (const engine::CodecError& e) {
                throw engine::CodecError("column \"" + key + "\": " + e.what());
            }
        };
        R::VisitColumns(record, read);
        if (!known) r.Skip();
    }
    return keys;
}

template <>
struct ColumnFormat<bool> {
    static void Read(engine::MsgPackReader& r, bool& out) { out = r.ReadBool(); }
};
template <>
struct ColumnFormat<int> {
    static void Read(engine::MsgPackReader& r, int& out) { out = r.ReadInt32(); }
};
template <>
struct ColumnFormat<std::int64_t> {
    static void Read(engine::MsgPackReader& r, std::int64_t& out) { out = r.ReadInt64(); }
};
template <>
struct ColumnFormat<std::uint8_t> {
    static void Read(engine::MsgPackReader& r, std::uint8_t& out) { out = r.ReadUInt8(); }
};
template <>
struct ColumnFormat<float> {
    static void Read(engine::MsgPackReader& r, float& out) { out = static_cast<float>(r.ReadDouble()); }
};
template <>
struct ColumnFormat<std::string> {
    static void Read(engine::MsgPackReader& r, std::string& out) { out = r.ReadString(); }
};

// Enumerations are stored as their number.
template <class E>
    requires std::is_enum_v<E>
struct ColumnFormat<E> {
    static void Read(engine::MsgPackReader& r, E& out) { out = static_cast<E>(r.ReadInt32()); }
};

// A text key: the pair [longHash, intHash].
template <>
struct ColumnFormat<LocalizationHash> {
    static void Read(engine::MsgPackReader& r, LocalizationHash& out) {
        auto nest = r.Nest();
        if (r.NextType() != engine::MsgPackType::Array || r.ReadArrayHeader() != 2) {
            throw engine::CodecError("a text hash is a pair of integers");
        }
        const auto longHash = r.ReadInt64();
        out = LocalizationHash(longHash, r.ReadInt32());
    }
};

// The colour's 16-bit code.
template <>
struct ColumnFormat<FlowerColor> {
    static void Read(engine::MsgPackReader& r, FlowerColor& out) {
        const auto code = r.ReadInt32();
        if (code < 0 || code > 0x1FF) throw engine::CodecError("not a colour code");
        out = FlowerColor::FromCode(static_cast<std::uint16_t>(code));
    }
};

template <>
struct ColumnFormat<Season> {
    static void Read(engine::MsgPackReader& r, Season& out) { out = Season(r.ReadUInt8()); }
};

template <>
struct ColumnFormat<PlaceType> {
    static void Read(engine::MsgPackReader& r, PlaceType& out) { out = PlaceType(r.ReadUInt8()); }
};

// Four fractions r, g, b, a; an empty list keeps the default.
template <>
struct ColumnFormat<DisplayColor> {
    static void Read(engine::MsgPackReader& r, DisplayColor& out) {
        auto nest = r.Nest();
        if (r.NextType() != engine::MsgPackType::Array) throw engine::CodecError("four fractions r, g, b, a");
        const auto count = r.ReadArrayHeader();
        if (count == 0) return;
        if (count != 4) throw engine::CodecError("four fractions r, g, b, a");
        float rgba[4];
        for (auto& part : rgba) ColumnFormat<float>::Read(r, part);
        out = DisplayColor{rgba[0], rgba[1], rgba[2], rgba[3]};
    }
};

template <class E>
struct ColumnFormat<std::vector<E>> {
    static void Read(engine::MsgPackReader& r, std::vector<E>& out) {
        auto nest = r.Nest();
        if (r.NextType() != engine::MsgPackType::Array) throw engine::CodecError("not a list");
        const auto count = r.ReadArrayHeader();
        std::vector<E> list;
        for (std::uint32_t i = 0; i < count; ++i) {
            E element{};
            try {
                ColumnFormat<E>::Read(r, element);
            } catch (const engine::CodecError& e) {
                throw engine::CodecError("element " + std::to_string(i) + ": " + e.what());
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
    }
};

template <HasColumns R>
struct ColumnFormat<R> {
    static void Read(engine::MsgPackReader& r, R& out) { ReadColumns(r, out); }
};

}  // namespace LocalApplication
