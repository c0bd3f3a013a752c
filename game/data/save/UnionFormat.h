/*
 * Stores a pointer to a polymorphic record so that its class survives the round trip. UnionFormat
 * tries the cases of the union's table until one matches the runtime class, the stored key or the
 * JSON type name, then leaves the members to RecordFormat. The shared pointer Format sits on top
 * and passes converted records through VersionCheck after reading, so callers receive the class
 * they declared.
 */
#pragma once
// A union member is a two-element array: the type key of the record's exact
// class, then the record. A class the table does not list is written as nil;
// a key the table does not list reads as null. JSON names the class in
// "$type" before the members.
#include <string>
#include <tuple>
#include <typeinfo>

#include "engine/codec/CodecError.h"
#include "game/data/save/RecordFormat.h"
#include "game/data/save/VersionCheck.h"

namespace LocalApplication::Save {

inline constexpr const char* UnionTypeName = "$type";

template <class I>
struct UnionFormat {
    using Cases = typename UnionTable<I>::Cases;

    static void Write(engine::MsgPackWriter& w, const I* value) {
        // The fold stops at the first case that returns true. TryWrite puts out nothing before its
        // class matches, so rejected cases leave no bytes behind and nil can still be written in
        // their place.
        const bool written = value && std::apply([&](auto... c) { return (TryWrite<decltype(c)>(w, *value) || ...); },
                                                 Cases{});
        if (!written) w.WriteNil();
    }

    static std::shared_ptr<I> Read(engine::MsgPackReader& r) {
        if (r.TryReadNil()) return nullptr;
        auto nest = r.Nest();
        if (r.ReadArrayHeader() != 2)
            throw engine::CodecError(std::string("Invalid Union data was detected. Type:") + UnionTable<I>::Name);
        const auto key = r.ReadInt32();
        std::shared_ptr<I> value;
        const bool known = std::apply([&](auto... c) { return (TryRead<decltype(c)>(r, key, value) || ...); }, Cases{});
        // The key is consumed but its record is not. Skipping the record leaves the reader at the
        // next value, so one unknown member does not spoil the rest of the data.
        if (!known) r.Skip();
        return value;
    }

    static Json ToJson(const I* value) {
        Json j = nullptr;
        if (value) std::apply([&](auto... c) { return (TryToJson<decltype(c)>(j, *value) || ...); }, Cases{});
        return j;
    }

    static std::shared_ptr<I> FromJson(const Json& j) {
        if (j.is_null()) return nullptr;
        // A missing or non-string name becomes empty text and takes the same path as an unknown
        // one.
        const auto type = j.is_object() && j.contains(UnionTypeName) && j[UnionTypeName].is_string()
                              ? j[UnionTypeName].template get<std::string>()
                              : std::string();
        std::shared_ptr<I> value;
        const bool known =
            std::apply([&](auto... c) { return (TryFromJson<decltype(c)>(j, type, value) || ...); }, Cases{});
        // Stricter than the MessagePack side: a name outside the table is an error here, whereas
        // an unknown key there gives null.
        if (!known) throw engine::CodecError(std::string("no record type \"") + type + "\" in " + UnionTable<I>::Name);
        return value;
    }

private:
    template <class Case>
    static bool TryWrite(engine::MsgPackWriter& w, const I& value) {
        using T = typename Case::type;
        // Compares the exact class, so an object derived from a listed record is not stored under
        // its base's key, which would lose the derived part.
        if (typeid(value) != typeid(T)) return false;
        w.WriteArrayHeader(2);
        w.WriteInt(Case::key);
        RecordFormat<T>::Write(w, dynamic_cast<const T&>(value));
        return true;
    }
    template <class Case>
    static bool TryRead(engine::MsgPackReader& r, int key, std::shared_ptr<I>& value) {
        if (key != Case::key) return false;
        value = RecordFormat<typename Case::type>::Read(r);
        return true;
    }
    template <class Case>
    static bool TryToJson(Json& j, const I& value) {
        using T = typename Case::type;
        if (typeid(value) != typeid(T)) return false;
        j = Json::object();
        j[UnionTypeName] = T::RecordName;
        RecordFormat<T>::AppendJson(j, dynamic_cast<const T&>(value));
        return true;
    }
    template <class Case>
    static bool TryFromJson(const Json& j, const std::string& type, std::shared_ptr<I>& value) {
        using T = typename Case::type;
        if (type != T::RecordName) return false;
        value = RecordFormat<T>::FromJson(j, {UnionTypeName});
        return true;
    }
};

template <class T>
struct UnionOf {
    using type = T;
};
// A converted record is stored under the interface its Union alias names; other types are their
// own union.
template <ConvertedRecord T>
struct UnionOf<T> {
    using type = typename T::Union;
};

// A pointer member is either a union interface, stored as it is read, or an
// in-memory record class, read through its union and the version check.
template <class T>
struct Format<std::shared_ptr<T>> {
    using I = typename UnionOf<T>::type;

    static void Write(engine::MsgPackWriter& w, const std::shared_ptr<T>& value) {
        UnionFormat<I>::Write(w, value.get());
    }
    static void Read(engine::MsgPackReader& r, std::shared_ptr<T>& value) { value = Convert(UnionFormat<I>::Read(r)); }
    static Json ToJson(const std::shared_ptr<T>& value) { return UnionFormat<I>::ToJson(value.get()); }
    static void FromJson(const Json& j, std::shared_ptr<T>& value) { value = Convert(UnionFormat<I>::FromJson(j)); }

private:
    static std::shared_ptr<T> Convert(const std::shared_ptr<I>& value) {
        if constexpr (ConvertedRecord<T>) {
            return VersionCheck::CheckDataVersion<T>(value);
        } else {
            return value;
        }
    }
};

}  // namespace LocalApplication::Save
