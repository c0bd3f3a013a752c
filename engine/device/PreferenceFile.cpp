/*
 * Keeps typed preferences in memory and mirrors them to a JSON file. The constructor takes over
 * the whole file or nothing: one that is unreadable or malformed is moved aside and the values
 * start empty. Getters read the map, while setters change it and mark it dirty only when something
 * differs. Save writes the whole map through AtomicFile and clears the mark once that succeeds. A
 * damaged file that could not be moved blocks Save until another attempt to move it works.
 */
#include "engine/device/PreferenceFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/device/AtomicFile.h"
#include "engine/device/DamagedFile.h"
#include "engine/device/FileContents.h"
#include "engine/device/StorageAlerts.h"

namespace engine {
namespace {

using nlohmann::json;

// Parse refuses any other number, and Load then sets the file aside as damaged, so raising this
// needs a way to read the older files.
constexpr int FormatVersion = 1;

// JSON has no NaN or infinities; those floats are written as text.
json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // A double holds every finite float exactly, so the value survives the round trip.
    return static_cast<double>(value);
}

bool FloatFromJson(const json& value, float* out) {
    if (value.is_number()) {
        // A number no float can hold was not written by Save.
        const double number = value.get<double>();
        // 1e39 is finite as a double but beyond the largest float, about 3.4e38, so it is refused
        // before the narrowing cast.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
        *out = static_cast<float>(number);
        return true;
    }
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") *out = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity") *out = std::numeric_limits<float>::infinity();
    else if (text == "-Infinity") *out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
}

// 32-bit ints only; a number beyond them (beyond 64 bits too, which the
// parser keeps as unsigned or floating) is refused, never wrapped.
bool IntFromJson(const json& value, int* out) {
    // The parser keeps non-negative integers as unsigned, so 5 is handled here and -5 below.
    // 3000000000 is above 2147483647 and is refused.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        *out = static_cast<int>(number);
        return true;
    }
    // Floating values stop here, so 1.0 is not accepted as an int.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    *out = static_cast<int>(number);
    return true;
}

// The values of the file's text; nothing when any part of it is malformed.
std::optional<std::map<std::string, PreferenceFile::Value, std::less<>>> Parse(std::string_view text) {
    // With exceptions off, bad text yields a discarded value, which is not an object and fails the
    // next check.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto format = root.find("format");
    const auto values = root.find("values");
    int version = 0;
    if (format == root.end() || !IntFromJson(*format, &version) || version != FormatVersion) return std::nullopt;
    if (values == root.end() || !values->is_object()) return std::nullopt;
    std::map<std::string, PreferenceFile::Value, std::less<>> loaded;
    for (const auto& [key, entry] : values->items()) {
        // An entry is an object with one member that names its type, such as {"int": 5}. The size
        // check also guarantees that begin below points at a member.
        if (!entry.is_object() || entry.size() != 1) return std::nullopt;
        int integer = 0;
        float number = 0;
        const auto member = entry.begin();
        const std::string& kind = member.key();
        const json& value = member.value();
        // A value that does not suit its kind falls through to the last branch and rejects the
        // whole file, as {"int": 1.5} does.
        if (kind == "int" && IntFromJson(value, &integer)) loaded.emplace(key, integer);
        else if (kind == "float" && FloatFromJson(value, &number)) loaded.emplace(key, number);
        else if (kind == "string" && value.is_string()) loaded.emplace(key, value.get<std::string>());
        else return std::nullopt;
    }
    return loaded;
}

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path file) : file_(std::move(file)) {
    // An empty path gives a store that lives in memory only: nothing is loaded, and Save reports
    // success without writing.
    if (!file_.empty()) Load();
}

void PreferenceFile::Load() {
    const auto contents = FileContents::Load(file_, MaxFileBytes);
    if (contents.IsAbsent()) return;  // no file yet
    if (!contents.IsRead()) {
        // Never written over: it is kept aside and the values start empty.
        SetAside("cannot be read (" + contents.Reason() + ")");
        return;
    }
    auto loaded = Parse(std::string_view(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size()));
    if (!loaded) {
        SetAside("is damaged");
        return;
    }
    // Leaves dirty_ alone, since values just read need no writing back.
    values_ = std::move(*loaded);
}

void PreferenceFile::SetAside(const std::string& reason) {
    // The alert says where the bytes went; the store starts from nothing.
    // A file that would not move stays where it is, and Save tries again
    // before it writes anything in its place.
    const auto copy = DamagedFile::MoveAside(file_, reason);
    // The two fields change together: after a move, damagedCopy_ names the copy and unmovedReason_
    // is empty; otherwise it is the other way round. Save takes an empty reason to mean the way is
    // clear, so reason must not be empty.
    damagedCopy_ = copy.value_or(std::filesystem::path());
    if (copy) unmovedReason_.clear();
    else unmovedReason_ = reason;
}

// Gives null for a missing key and also for a value of another type, so GetInt on a stored float
// returns the fallback and converts nothing. The pointer leads into the map and must not outlive a
// change to that entry.
template <typename T>
const T* PreferenceFile::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceFile::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceFile::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceFile::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

// Marks the store dirty only on a real change, so that Save can skip the file. The comparison
// includes the type: int 1 over float 1.0 is a change. NaN differs from itself, so setting it
// again marks the store dirty each time.
void PreferenceFile::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
    else if (it->second != value) it->second = std::move(value);
    else return;
    dirty_ = true;
}

void PreferenceFile::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceFile::SetFloat(std::string_view key, float value) { Set(key, value); }

void PreferenceFile::SetString(std::string_view key, std::string_view value) {
    // Round trip through the JSON writer so that memory holds what the file
    // will hold.
    const std::string text = json(std::string(value)).dump(-1, ' ', false, json::error_handler_t::replace);
    // Invalid UTF-8 has become U+FFFD by now, so Set compares the cleaned text and the same bad
    // bytes set twice count as one change.
    Set(key, json::parse(text).get<std::string>());
}

bool PreferenceFile::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceFile::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceFile::DeleteAll() {
    // Clearing an empty map is no change and must not cause a write.
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PreferenceFile::Save() {
    if (!dirty_ || file_.empty()) return true;
    if (!unmovedReason_.empty()) {
        // Tries the earlier failed move again; SetAside clears the reason if it works. If not, the
        // values stay in memory and dirty_ stays set for the next Save.
        SetAside(unmovedReason_);
        if (!unmovedReason_.empty()) return false;
    }
    json values = json::object();
    for (const auto& [key, value] : values_) {
        // The inner braces are one key and value pair, so each entry becomes the single-member
        // object that Parse expects.
        if (const int* i = std::get_if<int>(&value)) values[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value)) values[key] = {{"float", FloatToJson(*f)}};
        else values[key] = {{"string", std::get<std::string>(value)}};
    }
    const json root = {{"format", FormatVersion}, {"values", std::move(values)}};
    // SetString cleans values but keys are stored as given, so the replace handler keeps a key
    // with invalid UTF-8 from making dump throw.
    const std::string bytes = root.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    // Overwrites the result of create_directories, so the write alone decides whether Save
    // succeeded.
    error = AtomicFile::Write(file_, bytes, FileAccess::Private);
    if (error) {
        StorageAlerts::Raise(StorageAlert::WriteFailed, "cannot write the preferences " + file_.string() + " (" +
                                                            error.message() + "); the old file stands");
        // dirty_ is still set, so the next Save tries again.
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
