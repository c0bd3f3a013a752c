/*
 * Holds a class name, an id and typed fields, along with the rules for names and text. Set records
 * each key it writes in dirty_, while Stored fills the fields directly, so an object built from
 * stored data starts with no changes marked. The typed getters all go through Find and never
 * convert between types.
 */
#include "engine/backend/BackendObject.h"

namespace engine::backend {

bool BackendObject::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // Digits and underscores are accepted only after the first character.
    if (!letter(name.front())) return false;
    for (const char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
}

// Decodes the text as strict UTF-8, one code point at a time. The limit is in bytes, not
// characters, and empty text passes.
bool BackendObject::IsValidText(std::string_view text) {
    if (text.size() > MaxTextBytes) return false;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        char32_t point;
        // C0 and C1 are left out because they could only start overlong forms of ASCII; a stray
        // continuation byte matches no branch either and is refused.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text, which also keeps the reads below in
        // bounds.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            point = point << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and points beyond Unicode.
        if ((length == 3 && point < 0x800) || (length == 4 && point < 0x10000) || point > 0x10FFFF ||
            (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

BackendObject::BackendObject(std::string className) : className_(std::move(className)) {}

BackendObject::BackendObject(std::string className, std::string objectId)
    : className_(std::move(className)), objectId_(std::move(objectId)) {}

bool BackendObject::Has(std::string_view key) const { return fields_.find(key) != fields_.end(); }

const FieldValue* BackendObject::Find(std::string_view key) const {
    const auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &it->second;
}

std::optional<std::string> BackendObject::GetText(std::string_view key) const {
    const FieldValue* value = Find(key);
    // A missing key and a value of another type both end as nullopt, so callers that must tell
    // them apart need Has or Find.
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
    return std::nullopt;
}

std::optional<std::int64_t> BackendObject::GetInt64(std::string_view key) const {
    const FieldValue* value = Find(key);
    if (const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr) return *number;
    return std::nullopt;
}

std::optional<bool> BackendObject::GetBool(std::string_view key) const {
    const FieldValue* value = Find(key);
    if (const auto* flag = value ? std::get_if<bool>(value) : nullptr) return *flag;
    return std::nullopt;
}

void BackendObject::Set(std::string key, FieldValue value) {
    // Copies the key, so it must run before the next line moves it away. Writing an equal value
    // marks the key as well.
    dirty_.insert(key);
    fields_.insert_or_assign(std::move(key), std::move(value));
}

BackendObject BackendObject::Stored(std::string className, std::string objectId, std::int64_t updateDate,
                                    std::map<std::string, FieldValue, std::less<>> fields) {
    BackendObject object(std::move(className), std::move(objectId));
    object.updateDate_ = updateDate;
    // Bypasses Set on purpose of state: dirty_ stays empty, and a later Set marks just the keys it
    // touches.
    object.fields_ = std::move(fields);
    return object;
}

}  // namespace engine::backend
