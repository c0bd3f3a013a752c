#pragma once
// One object of the backend's data store: a class name, text, 64-bit integer
// and bool fields by name, and the object id and update date the store
// stamps. Saving an object that has no id creates it; saving one with an id
// updates that object and writes only the fields set since the object was
// made or read, so that fields others changed meanwhile (an operator's flag)
// are left as they are.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine::backend {

// A field's value; the index names the type (text, int64, bool).
using FieldValue = std::variant<std::string, std::int64_t, bool>;

class BackendObject {
public:
    // Class and field names: a letter, then up to 63 letters, digits or "_".
    static constexpr std::size_t MaxNameLength = 64;
    // The most fields one object may carry.
    static constexpr std::size_t MaxFields = 64;
    static bool IsValidName(std::string_view name);
    // Text values: well-formed UTF-8 (what JSON can carry) of at most
    // MaxTextBytes.
    static constexpr std::size_t MaxTextBytes = 8u * 1024u * 1024u;
    static bool IsValidText(std::string_view text);

    BackendObject() = default;
    explicit BackendObject(std::string className);
    // Bound to an existing object, for updating it without reading it first.
    BackendObject(std::string className, std::string objectId);

    const std::string& className() const { return className_; }
    // Empty until the store created the object.
    const std::string& objectId() const { return objectId_; }
    // UTC ticks (100 ns since 0001-01-01) of the last save; 0 before one.
    std::int64_t updateDate() const { return updateDate_; }

    bool Has(std::string_view key) const;
    // The value, or nothing when the field is absent.
    const FieldValue* Find(std::string_view key) const;
    // The value when the field holds one of that type; nothing when it is
    // absent or of another type.
    std::optional<std::string> GetText(std::string_view key) const;
    std::optional<std::int64_t> GetInt64(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;

    // Named by type, so that a string literal never turns into a bool.
    void SetText(std::string key, std::string value) { Set(std::move(key), FieldValue(std::move(value))); }
    void SetInt64(std::string key, std::int64_t value) { Set(std::move(key), FieldValue(value)); }
    void SetBool(std::string key, bool value) { Set(std::move(key), FieldValue(value)); }
    void Set(std::string key, FieldValue value);

    const std::map<std::string, FieldValue, std::less<>>& fields() const { return fields_; }
    // The fields set since the object was made or read from the store.
    const std::set<std::string, std::less<>>& dirtyKeys() const { return dirty_; }

    // For the stores: the object as read back, with nothing left to write.
    static BackendObject Stored(std::string className, std::string objectId, std::int64_t updateDate,
                                std::map<std::string, FieldValue, std::less<>> fields);

private:
    std::string className_;
    std::string objectId_;
    std::int64_t updateDate_ = 0;
    std::map<std::string, FieldValue, std::less<>> fields_;
    std::set<std::string, std::less<>> dirty_;
};

}  // namespace engine::backend
