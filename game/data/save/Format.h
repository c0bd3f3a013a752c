#pragma once
// The stored form of every member type of the save records. Format<T> has
// four static functions: Write and Read of the MessagePack form, and ToJson
// and FromJson of the readable form the save tool and the test fixtures use.
#include <memory>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/codec/MsgPackReader.h"
#include "engine/codec/MsgPackWriter.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

using Json = nlohmann::ordered_json;

template <class T>
struct Format;

// The classes stored under a union interface: a static Name (the interface's
// full name, used in error messages) and Cases, a tuple of UnionCase.
template <class I>
struct UnionTable;

template <int Key, class T>
struct UnionCase {
    static constexpr int key = Key;
    using type = T;
};

// An in-memory record class that the file stores under its union `Union`:
// reading converts older layouts and gives null for anything else.
template <class T>
concept ConvertedRecord = requires { typename T::Union; };

// A converted list or map cannot be read from nil.
template <class T>
struct IsConverted : std::false_type {};
template <ConvertedRecord C>
struct IsConverted<std::shared_ptr<C>> : std::true_type {};
template <class T>
struct IsConverted<std::vector<T>> : IsConverted<T> {};
template <class K, class V, class H, class E>
struct IsConverted<OrderedMap<K, V, H, E>> : std::bool_constant<IsConverted<K>::value || IsConverted<V>::value> {};

// Converted elements that come out null are left out of their list or map,
// unless their class keeps them as empty places.
template <class T>
struct DropsNull : std::false_type {};
template <ConvertedRecord C>
struct DropsNull<std::shared_ptr<C>> : std::bool_constant<!requires { requires C::KeepNullInLists; }> {};

}  // namespace LocalApplication::Save
