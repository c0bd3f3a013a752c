/*
 * Read and Write are each one template that picks its branch from the column's type at compile
 * time and calls itself for nested values, from record to list to single value. Both walk a record
 * through its VisitColumns, so the names looked up in the source are the names written out. Read
 * reports a bad value and goes on with its siblings, so one pass can collect several errors. Pack
 * is the way in for writing a whole record.
 */
#pragma once
// Reads the JSON sources of the layouts into their records and writes the
// records as the game reads them (MessagePack maps of named columns, in the
// record's column order). Vectors are lists of coordinates, boxes a
// "center" and a "size", place types "wall", "floor" or "table". A source
// may leave a column out (it keeps its default); a key the record does not
// name is refused, so a misspelt column cannot pass for a default.
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/codec/MsgPackWriter.h"
#include "game/data/layouts/LayoutColumnFormat.h"

namespace LocalApplication::LayoutJson {

template <class T>
void Read(const nlohmann::json& source, T& out, const std::string& where, std::vector<std::string>& errors);

namespace detail {

// N comes from the caller's array. On failure out may be partly filled, so callers copy it into
// the record only after true.
template <int N>
bool Coordinates(const nlohmann::json& source, float (&out)[N]) {
    if (!source.is_array() || source.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!source[i].is_number()) return false;
        out[i] = source[i].get<float>();
    }
    return true;
}

}  // namespace detail

// A single value of the wrong form leaves out as it was. The where text grows on the way down, as
// in "name.column[2]", so a message points at the exact spot.
template <class T>
void Read(const nlohmann::json& source, T& out, const std::string& where, std::vector<std::string>& errors) {
    auto fail = [&](const char* form) { errors.push_back(where + ": not " + form); };
    if constexpr (std::is_same_v<T, bool>) {
        // The cast to void gives both arms of the conditional the same type, as fail returns
        // nothing.
        source.is_boolean() ? void(out = source.get<bool>()) : fail("true or false");
    } else if constexpr (std::is_same_v<T, int>) {
        // Goes by how the number is spelt: 3 is taken, 3.0 is refused.
        source.is_number_integer() ? void(out = source.get<int>()) : fail("a whole number");
    } else if constexpr (std::is_same_v<T, float>) {
        // Whole numbers are taken too, so 2 reads as 2.0.
        source.is_number() ? void(out = source.get<float>()) : fail("a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        source.is_string() ? void(out = source.get<std::string>()) : fail("a text");
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        float xy[2];
        detail::Coordinates(source, xy) ? void(out = {xy[0], xy[1]}) : fail("a list of 2 coordinates");
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        float xyz[3];
        detail::Coordinates(source, xyz) ? void(out = {xyz[0], xyz[1], xyz[2]}) : fail("a list of 3 coordinates");
    } else if constexpr (std::is_same_v<T, engine::Bounds>) {
        BoundsColumns columns;
        // Both keys are demanded here because the record branch, which reads them next, would let
        // a missing one keep its default.
        if (!source.is_object() || !source.contains("center") || !source.contains("size")) {
            fail("a box with \"center\" and \"size\"");
            return;
        }
        Read(source, columns, where, errors);
        out = engine::Bounds(columns.center, columns.size);
    } else if constexpr (std::is_same_v<T, PlaceType>) {
        const std::string name = source.is_string() ? source.get<std::string>() : "";
        if (name == "wall") out = PlaceType(PlaceType::Wall);
        else if (name == "floor") out = PlaceType(PlaceType::Floor);
        else if (name == "table") out = PlaceType(PlaceType::Table);
        else fail("\"wall\", \"floor\" or \"table\"");
    } else if constexpr (IsColumnList<T>::value) {
        if (!source.is_array()) {
            fail("a list");
            return;
        }
        // The source list replaces any default entries instead of adding to them.
        out.clear();
        for (std::size_t i = 0; i < source.size(); ++i) {
            typename T::value_type element{};
            Read(source[i], element, where + "[" + std::to_string(i) + "]", errors);
            // An element with errors is added all the same, so positions in the list stay equal to
            // positions in the source.
            out.push_back(std::move(element));
        }
    } else {
        // Depends on T, so it stops the build only for a type that none of the branches above
        // handles.
        static_assert(HasColumns<T>, "a layout column of an unknown form");
        if (!source.is_object()) {
            fail("an object of columns");
            return;
        }
        // Filled by the visit, which therefore has to run before the search for unknown keys
        // below.
        std::vector<std::string> names;
        auto visit = [&](const char* name, auto& member) {
            names.emplace_back(name);
            if (const auto it = source.find(name); it != source.end()) Read(*it, member, where + "." + name, errors);
        };
        T::VisitColumns(out, visit);
        for (const auto& [key, value] : source.items()) {
            if (std::find(names.begin(), names.end(), key) == names.end()) {
                errors.push_back(where + ": no column \"" + key + "\"");
            }
        }
    }
}

template <class T>
void Write(engine::MsgPackWriter& w, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        w.WriteBool(value);
    } else if constexpr (std::is_same_v<T, int>) {
        w.WriteInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        // Widening a float to double is exact, so no precision is lost.
        w.WriteDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.WriteString(value);
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        w.WriteArrayHeader(2);
        Write(w, value.x);
        Write(w, value.y);
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        w.WriteArrayHeader(3);
        Write(w, value.x);
        Write(w, value.y);
        Write(w, value.z);
    } else if constexpr (std::is_same_v<T, engine::Bounds>) {
        // Goes through the same two-column record that Read uses for a box, so it comes out as a
        // map and not as a list.
        Write(w, BoundsColumns{value.center, value.size()});
    } else if constexpr (std::is_same_v<T, PlaceType>) {
        // The file holds the number, whereas the JSON source spells the type as a word.
        w.WriteUInt(value.value);
    } else if constexpr (IsColumnList<T>::value) {
        w.WriteArrayHeader(static_cast<std::uint32_t>(value.size()));
        for (const auto& element : value) Write(w, element);
    } else {
        static_assert(HasColumns<T>, "a layout column of an unknown form");
        // MessagePack puts the count before the entries, so it must equal the number of columns
        // the visit below writes; otherwise a reader loses its place.
        w.WriteMapHeader(static_cast<std::uint32_t>(ColumnNames<T>().size()));
        auto visit = [&w](const char* name, const auto& member) {
            w.WriteString(name);
            Write(w, member);
        };
        T::VisitColumns(value, visit);
    }
}

template <class T>
std::vector<std::uint8_t> Pack(const T& record) {
    engine::MsgPackWriter w;
    Write(w, record);
    return w.Release();
}

}  // namespace LocalApplication::LayoutJson
