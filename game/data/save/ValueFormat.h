/*
 * Defines how single values are stored, as Format specializations that share four functions: Write
 * and Read for MessagePack, ToJson and FromJson for JSON. Numbers, enumerations and flags are
 * complete here, while the other value types are only declared. A JSON value of the wrong kind or
 * range throws engine::CodecError before the target is assigned, so the old value stays.
 */
#pragma once
// Stored forms of numbers, flags, texts, date-times and GUIDs.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/codec/CodecError.h"
#include "engine/codec/Guid.h"
#include "engine/device/DateTime.h"
#include "game/data/save/Format.h"

namespace LocalApplication::Save {

// The type traits count bool as integral, but it is stored as a flag by its own specialization
// below.
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Format<T> {
    static void Write(engine::MsgPackWriter& w, T value) {
        if constexpr (std::is_signed_v<T>) {
            w.WriteInt(value);
        } else {
            w.WriteUInt(value);
        }
    }
    static void Read(engine::MsgPackReader& r, T& value) {
        // These three widths have readers of their own. Other types go through the 64-bit readers,
        // and for std::int64_t and std::uint64_t the cast changes nothing.
        if constexpr (std::is_same_v<T, std::int32_t>) {
            value = r.ReadInt32();
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            value = r.ReadUInt32();
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            value = r.ReadUInt8();
        } else if constexpr (std::is_signed_v<T>) {
            value = static_cast<T>(r.ReadInt64());
        } else {
            value = static_cast<T>(r.ReadUInt64());
        }
    }
    static Json ToJson(T value) { return value; }
    static void FromJson(const Json& j, T& value) {
        if (!j.is_number_integer()) throw engine::CodecError("JSON integer expected");
        if constexpr (std::is_signed_v<T>) {
            // Must come before the signed read: 18446744073709551615 would turn into -1 there and
            // pass the range check that follows.
            if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw engine::CodecError("JSON integer out of range");
            const auto v = j.get<std::int64_t>();
            // Catches what fits 64 bits but not T: for std::int32_t, 2147483648 is one above the
            // maximum and is refused.
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                throw engine::CodecError("JSON integer out of range");
            value = static_cast<T>(v);
        } else {
            // A negative number is not held as unsigned, so -1 is refused here instead of wrapping
            // to a large value. For std::uint8_t, 255 passes and 256 throws.
            if (!j.is_number_unsigned() || j.get<std::uint64_t>() > std::numeric_limits<T>::max())
                throw engine::CodecError("JSON integer out of range");
            value = static_cast<T>(j.get<std::uint64_t>());
        }
    }
};

// Enumerations are stored as their number; any number is kept.
template <class T>
    requires std::is_enum_v<T>
struct Format<T> {
    static void Write(engine::MsgPackWriter& w, T value) { w.WriteInt(static_cast<std::int32_t>(value)); }
    static void Read(engine::MsgPackReader& r, T& value) { value = static_cast<T>(r.ReadInt32()); }
    static Json ToJson(T value) { return static_cast<std::int32_t>(value); }
    static void FromJson(const Json& j, T& value) {
        std::int32_t number = 0;
        // Borrows the kind and range checks of the 32-bit format; whether the number has a named
        // enumerator is not checked.
        Format<std::int32_t>::FromJson(j, number);
        value = static_cast<T>(number);
    }
};

template <>
struct Format<bool> {
    static void Write(engine::MsgPackWriter& w, bool value) { w.WriteBool(value); }
    static void Read(engine::MsgPackReader& r, bool& value) { value = r.ReadBool(); }
    static Json ToJson(bool value) { return value; }
    static void FromJson(const Json& j, bool& value) {
        // The numbers 0 and 1 are not accepted as flags.
        if (!j.is_boolean()) throw engine::CodecError("JSON flag expected");
        value = j.get<bool>();
    }
};

// A text that may be null.
template <>
struct Format<std::optional<std::string>> {
    static void Write(engine::MsgPackWriter& w, const std::optional<std::string>& value);
    // Nil clears the value, so a null text and an empty one stay distinct.
    static void Read(engine::MsgPackReader& r, std::optional<std::string>& value);
    static Json ToJson(const std::optional<std::string>& value);
    static void FromJson(const Json& j, std::optional<std::string>& value);
};

// The 64-bit binary form of .NET date-times; JSON shows the ticks as a
// date with Z for UTC and L for local values.
template <>
struct Format<engine::DateTime> {
    static void Write(engine::MsgPackWriter& w, const engine::DateTime& value);
    // Throws engine::CodecError when the number does not form a valid date-time.
    static void Read(engine::MsgPackReader& r, engine::DateTime& value);
    static Json ToJson(const engine::DateTime& value);
    static void FromJson(const Json& j, engine::DateTime& value);
};

// 16 raw bytes in a byte string; nil or another length is an error.
template <>
struct Format<engine::Guid> {
    static void Write(engine::MsgPackWriter& w, const engine::Guid& value);
    static void Read(engine::MsgPackReader& r, engine::Guid& value);
    static Json ToJson(const engine::Guid& value);
    static void FromJson(const Json& j, engine::Guid& value);
};

}  // namespace LocalApplication::Save
