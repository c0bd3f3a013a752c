#pragma once
// The JSON bodies between HttpDataStore and the backend server. Values keep
// their type in JSON's own: text a string, int64 an integer, bool a bool.
//   object:       {"className": "...", "objectId": "...", "updateDate": 0, "fields": {"name": value, ...}}
//   save request: {"fields": {...}}            (POST classes/<class>, PUT classes/<class>/<id>)
//   find request: {"field": "name", "value": v} (POST classes/<class>/find)
//   find answer:  {"results": [object, ...]}
//   error answer: {"error": "..."}
// Searches go in a body rather than the address, so that no searched value
// (a transfer code) ends up in an access log. Decoders take outside bytes:
// they bound the size, the nesting, the counts and the names and give
// nothing for anything else; they never throw.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/BackendObject.h"

namespace engine::backend {

class BackendWire {
public:
    static constexpr std::size_t MaxBodyBytes = 8u * 1024u * 1024u;
    static constexpr int MaxDepth = 8;

    using Fields = std::map<std::string, FieldValue, std::less<>>;

    // Server answers; a text that is not UTF-8 (it cannot have come through
    // JSON) is sent with replacement characters.
    static std::string EncodeObject(const BackendObject& object);
    static std::string EncodeFindAnswer(const std::vector<BackendObject>& objects);
    static std::string EncodeError(std::string_view message);
    // The fields a save writes: all of a new object, the dirty ones of an
    // update. Nothing when a text is not UTF-8, which JSON cannot carry.
    static std::optional<std::string> EncodeSaveRequest(const BackendObject& object);
    static std::optional<std::string> EncodeFindRequest(std::string_view field, const FieldValue& value);

    static std::optional<BackendObject> DecodeObject(std::string_view body);
    // Nothing when there are more than IDataStore::MaxResults objects.
    static std::optional<std::vector<BackendObject>> DecodeFindAnswer(std::string_view body);
    static std::optional<Fields> DecodeSaveRequest(std::string_view body);
    static std::optional<std::pair<std::string, FieldValue>> DecodeFindRequest(std::string_view body);
};

}  // namespace engine::backend
