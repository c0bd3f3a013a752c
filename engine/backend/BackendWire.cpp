/*
 * Turns BackendObject values into JSON text and back with nlohmann::json. Every decoder passes its
 * bytes through Parse, which bounds size and nesting before a tree is built, and then through the
 * FromJson helpers, which check types, names and ranges. Decoding is all or nothing: the first bad
 * name, value or entry gives nullopt for the whole body. Encoding builds a tree with the ToJson
 * helpers and ends in DumpAnswer, which replaces bad UTF-8, or DumpRequest, which gives nothing
 * for it.
 */
#include "engine/backend/BackendWire.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/backend/IDataStore.h"
#include "engine/device/DateTime.h"

namespace engine::backend {
namespace {

using nlohmann::json;

// The deepest nesting of arrays and objects, read before parsing so that a
// hostile answer cannot build a deep tree.
bool WithinDepth(std::string_view body, int maxDepth) {
    // Counts open brackets in one pass without recursion; with a limit of 8, the ninth bracket
    // open at once ends the scan. A stray closing bracket can take depth below zero, but the
    // parser stops with an error at that same bracket, so nothing nested after it gets built.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : body) {
        // Brackets inside a string are text: {"a": "[[["} has depth 1.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<json> Parse(std::string_view body) {
    // Size comes first, so that the depth scan too runs over at most MaxBodyBytes.
    if (body.size() > BackendWire::MaxBodyBytes || !WithinDepth(body, BackendWire::MaxDepth)) return std::nullopt;
    // The last argument turns exceptions off: malformed text comes back as a discarded value
    // instead of a throw.
    json document = json::parse(body.begin(), body.end(), nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

json ValueToJson(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    return std::get<bool>(value);
}

std::optional<FieldValue> ValueFromJson(const json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (!BackendObject::IsValidText(text)) return std::nullopt;
        return FieldValue(text);
    }
    if (value.is_boolean()) return FieldValue(value.get<bool>());
    // The parser stores a non-negative integer as unsigned and a negative one as signed, and
    // is_number_integer holds for both: -5 is taken here, 5 in the branch below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return FieldValue(value.get<std::int64_t>());
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // 9223372036854775807 still fits; one more would turn negative in the cast and is refused.
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return FieldValue(static_cast<std::int64_t>(number));
    }
    return std::nullopt;  // floats, null, arrays, objects
}

json FieldsToJson(const BackendObject& object, bool dirtyOnly) {
    // Starts as {} rather than null, so that an object with nothing to write still encodes to
    // something FieldsFromJson accepts.
    json fields = json::object();
    for (const auto& [name, value] : object.fields()) {
        if (dirtyOnly && !object.dirtyKeys().contains(name)) continue;
        fields[name] = ValueToJson(value);
    }
    return fields;
}

std::optional<BackendWire::Fields> FieldsFromJson(const json& fields) {
    if (!fields.is_object() || fields.size() > BackendObject::MaxFields) return std::nullopt;
    BackendWire::Fields result;
    for (const auto& [name, value] : fields.items()) {
        if (!BackendObject::IsValidName(name)) return std::nullopt;
        auto decoded = ValueFromJson(value);
        if (!decoded) return std::nullopt;
        result.emplace(name, std::move(*decoded));
    }
    return result;
}

// An id is 1 to 64 ASCII letters or digits. Unlike a name it may start with a digit and may not
// hold an underscore.
bool IsObjectId(std::string_view id) {
    if (id.empty() || id.size() > BackendObject::MaxNameLength) return false;
    for (const char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

json ObjectToJson(const BackendObject& object) {
    return json{{"className", object.className()},
                {"objectId", object.objectId()},
                {"updateDate", object.updateDate()},
                {"fields", FieldsToJson(object, false)}};
}

std::optional<BackendObject> ObjectFromJson(const json& object) {
    if (!object.is_object()) return std::nullopt;
    const auto className = object.find("className");
    const auto objectId = object.find("objectId");
    const auto updateDate = object.find("updateDate");
    const auto fields = object.find("fields");
    if (className == object.end() || !className->is_string() || objectId == object.end() || !objectId->is_string() ||
        updateDate == object.end() || !updateDate->is_number_integer() || fields == object.end()) {
        return std::nullopt;
    }
    const auto& name = className->get_ref<const std::string&>();
    const auto& id = objectId->get_ref<const std::string&>();
    if (!BackendObject::IsValidName(name) || !IsObjectId(id)) return std::nullopt;
    const auto date = ValueFromJson(*updateDate);
    if (!date) return std::nullopt;
    // The integer check above leaves ValueFromJson only an int64 to give, so this get cannot
    // throw.
    const std::int64_t ticks = std::get<std::int64_t>(*date);
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return std::nullopt;
    auto decoded = FieldsFromJson(*fields);
    if (!decoded) return std::nullopt;
    return BackendObject::Stored(name, id, ticks, std::move(*decoded));
}

std::string DumpAnswer(const json& document) { return document.dump(-1, ' ', false, json::error_handler_t::replace); }

std::optional<std::string> DumpRequest(const json& document) {
    try {
        return document.dump();
    } catch (const json::exception&) {
        return std::nullopt;  // a text that is not UTF-8
    }
}

}  // namespace

std::string BackendWire::EncodeObject(const BackendObject& object) { return DumpAnswer(ObjectToJson(object)); }

std::string BackendWire::EncodeFindAnswer(const std::vector<BackendObject>& objects) {
    json results = json::array();
    for (const auto& object : objects) results.push_back(ObjectToJson(object));
    return DumpAnswer(json{{"results", std::move(results)}});
}

std::string BackendWire::EncodeError(std::string_view message) {
    return DumpAnswer(json{{"error", std::string(message)}});
}

std::optional<std::string> BackendWire::EncodeSaveRequest(const BackendObject& object) {
    // The id decides: without one all fields go out; with one, and only "a" set since the object
    // was read, the body holds "a" alone. Class and id are not in the body, as HttpDataStore puts
    // them in the URL.
    return DumpRequest(json{{"fields", FieldsToJson(object, !object.objectId().empty())}});
}

std::optional<std::string> BackendWire::EncodeFindRequest(std::string_view field, const FieldValue& value) {
    return DumpRequest(json{{"field", std::string(field)}, {"value", ValueToJson(value)}});
}

std::optional<BackendObject> BackendWire::DecodeObject(std::string_view body) {
    const auto document = Parse(body);
    if (!document) return std::nullopt;
    return ObjectFromJson(*document);
}

std::optional<std::vector<BackendObject>> BackendWire::DecodeFindAnswer(std::string_view body) {
    const auto document = Parse(body);
    if (!document || !document->is_object()) return std::nullopt;
    const auto results = document->find("results");
    // The count is checked before reserve, so the answer cannot ask for more room than MaxResults
    // objects. An empty array is valid and gives an empty vector, which differs from nullopt.
    if (results == document->end() || !results->is_array() || results->size() > IDataStore::MaxResults) {
        return std::nullopt;
    }
    std::vector<BackendObject> objects;
    objects.reserve(results->size());
    for (const auto& entry : *results) {
        auto object = ObjectFromJson(entry);
        if (!object) return std::nullopt;
        objects.push_back(std::move(*object));
    }
    return objects;
}

std::optional<BackendWire::Fields> BackendWire::DecodeSaveRequest(std::string_view body) {
    const auto document = Parse(body);
    if (!document || !document->is_object()) return std::nullopt;
    const auto fields = document->find("fields");
    if (fields == document->end()) return std::nullopt;
    return FieldsFromJson(*fields);
}

std::optional<std::pair<std::string, FieldValue>> BackendWire::DecodeFindRequest(std::string_view body) {
    const auto document = Parse(body);
    if (!document || !document->is_object()) return std::nullopt;
    const auto field = document->find("field");
    const auto value = document->find("value");
    if (field == document->end() || !field->is_string() || value == document->end()) return std::nullopt;
    const auto& name = field->get_ref<const std::string&>();
    if (!BackendObject::IsValidName(name)) return std::nullopt;
    // The value keeps its JSON type, so "5" searches for a text and 5 for an int64; null or 1.5
    // refuses the request.
    auto decoded = ValueFromJson(*value);
    if (!decoded) return std::nullopt;
    return std::pair<std::string, FieldValue>(name, std::move(*decoded));
}

}  // namespace engine::backend
