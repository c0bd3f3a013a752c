/*
 * Builds the formats of containers from the formats of their elements, so a map of lists of
 * records works by nesting. Each specialisation has the same four calls: Write and Read for
 * MessagePack, ToJson and FromJson for JSON. List and map readers clear their target and then add
 * entry by entry, so an error midway leaves it partly filled. Null entries of a type marked by
 * DropsNull are left out on reading but not on writing.
 */
#pragma once
// Stored forms of lists, maps and values that may be absent. A list or map
// of converted records cannot be nil; any other one reads nil as empty.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/CodecError.h"
#include "game/data/save/Format.h"

namespace LocalApplication::Save {

namespace detail {

// The test is chosen at compile time because types such as int cannot be compared with nullptr. A
// type without DropsNull is never reported as null, so its values are kept whatever they hold.
template <class T>
bool IsNullValue(const T& value) {
    if constexpr (DropsNull<T>::value) {
        return value == nullptr;
    } else {
        return false;
    }
}

// True means a nil stood in place of the container, and the caller returns with its target empty;
// on false the caller goes on to the header.
template <class T>
bool ReadNilContainer(engine::MsgPackReader& r) {
    if (!r.TryReadNil()) return false;
    if constexpr (IsConverted<T>::value) throw engine::CodecError("nil in place of a converted list or map");
    return true;
}

template <class K>
void CheckKey(const K& key) {
    if constexpr (requires { key == nullptr; }) {
        if (key == nullptr) throw engine::CodecError("map key is empty");
    }
}

}  // namespace detail

template <class T>
struct Format<std::vector<T>> {
    static void Write(engine::MsgPackWriter& w, const std::vector<T>& list) {
        w.WriteArrayHeader(static_cast<std::uint32_t>(list.size()));
        for (const auto& element : list) Format<T>::Write(w, element);
    }
    static void Read(engine::MsgPackReader& r, std::vector<T>& list) {
        list.clear();
        if (detail::ReadNilContainer<std::vector<T>>(r)) return;
        auto nest = r.Nest();
        for (auto n = r.ReadArrayHeader(); n > 0; --n) {
            T element{};
            Format<T>::Read(r, element);
            // A dropped null still uses up one of the n, so three stored elements with one null
            // give a list of two and the later ones move down an index.
            if (!detail::IsNullValue(element)) list.push_back(std::move(element));
        }
    }
    static Json ToJson(const std::vector<T>& list) {
        Json j = Json::array();
        for (const auto& element : list) j.push_back(Format<T>::ToJson(element));
        return j;
    }
    static void FromJson(const Json& j, std::vector<T>& list) {
        // A JSON null fails here too, even for a list whose MessagePack form may be nil.
        if (!j.is_array()) throw engine::CodecError("JSON array expected");
        list.clear();
        for (const auto& item : j) {
            T element{};
            Format<T>::FromJson(item, element);
            if (!detail::IsNullValue(element)) list.push_back(std::move(element));
        }
    }
};

template <class T>
struct Format<std::optional<T>> {
    static void Write(engine::MsgPackWriter& w, const std::optional<T>& value) {
        if (value) {
            Format<T>::Write(w, *value);
        } else {
            w.WriteNil();
        }
    }
    static void Read(engine::MsgPackReader& r, std::optional<T>& value) {
        // The nil is taken here, so for an optional list the list's own rule for nil does not come
        // into play.
        if (r.TryReadNil()) {
            value.reset();
            return;
        }
        // The format of T fills an object that exists, so a default one is made first; if the read
        // then throws, the optional still holds a value.
        value.emplace();
        Format<T>::Read(r, *value);
    }
    static Json ToJson(const std::optional<T>& value) { return value ? Format<T>::ToJson(*value) : Json(nullptr); }
    static void FromJson(const Json& j, std::optional<T>& value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        value.emplace();
        Format<T>::FromJson(j, *value);
    }
};

// Maps keep file order. JSON shows a map with integer keys as an object and
// any other map as a list of [key, value] pairs.
template <class K, class V, class H, class E>
struct Format<OrderedMap<K, V, H, E>> {
    using Map = OrderedMap<K, V, H, E>;
    static constexpr bool IntegerKeys = std::is_integral_v<K>;

    static void Write(engine::MsgPackWriter& w, const Map& map) {
        w.WriteMapHeader(static_cast<std::uint32_t>(map.size()));
        for (const auto& [key, value] : map) {
            Format<K>::Write(w, key);
            Format<V>::Write(w, value);
        }
    }
    static void Read(engine::MsgPackReader& r, Map& map) {
        map.clear();
        if (detail::ReadNilContainer<Map>(r)) return;
        auto nest = r.Nest();
        for (auto n = r.ReadMapHeader(); n > 0; --n) {
            K key{};
            Format<K>::Read(r, key);
            detail::CheckKey(key);
            // The value is read even if Insert then drops it, so that the reader stands at the
            // next key.
            V value{};
            Format<V>::Read(r, value);
            Insert(map, std::move(key), std::move(value));
        }
    }
    static Json ToJson(const Map& map) {
        Json j = IntegerKeys ? Json::object() : Json::array();
        for (const auto& [key, value] : map) {
            if constexpr (IntegerKeys) {
                j[std::to_string(key)] = Format<V>::ToJson(value);
            } else {
                j.push_back(Json::array({Format<K>::ToJson(key), Format<V>::ToJson(value)}));
            }
        }
        return j;
    }
    static void FromJson(const Json& j, Map& map) {
        map.clear();
        if constexpr (IntegerKeys) {
            if (!j.is_object()) throw engine::CodecError("JSON object expected");
            for (const auto& [text, item] : j.items()) {
                K key{};
                const auto end = text.data() + text.size();
                const auto parsed = std::from_chars(text.data(), end, key);
                // Both tests are needed: 12a parses as 12 but stops before the a, while 70000 does
                // not fit a 16-bit key and sets ec.
                if (parsed.ec != std::errc() || parsed.ptr != end) throw engine::CodecError("JSON map key is not a number");
                FromJsonEntry(map, std::move(key), item);
            }
        } else {
            if (!j.is_array()) throw engine::CodecError("JSON list of [key, value] pairs expected");
            for (const auto& pair : j) {
                if (!pair.is_array() || pair.size() != 2) throw engine::CodecError("JSON [key, value] pair expected");
                K key{};
                Format<K>::FromJson(pair[0], key);
                detail::CheckKey(key);
                FromJsonEntry(map, std::move(key), pair[1]);
            }
        }
    }

private:
    static void Insert(Map& map, K key, V value) {
        // Coming before TryAdd, this keeps a null value from claiming its key: 4 with null
        // followed by 4 with a record is accepted, while two records under 4 throw.
        if (detail::IsNullValue(value)) return;
        if (!map.TryAdd(std::move(key), std::move(value))) throw engine::CodecError("map key appears twice");
    }
    static void FromJsonEntry(Map& map, K key, const Json& item) {
        V value{};
        Format<V>::FromJson(item, value);
        Insert(map, std::move(key), std::move(value));
    }
};

}  // namespace LocalApplication::Save
