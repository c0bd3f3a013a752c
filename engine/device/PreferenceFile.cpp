#include "engine/device/PreferenceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/device/Log.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int FormatVersion = 1;

// JSON has no NaN or infinities; those floats are written as text.
json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

bool FloatFromJson(const json& value, float* out) {
    if (value.is_number()) {
        *out = static_cast<float>(value.get<double>());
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

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes bytes next to file, makes them durable, then renames them over it.
bool ReplaceFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temp = file;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    const int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) Load();
}

void PreferenceFile::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;  // no file yet
    std::stringstream bytes;
    bytes << in.rdbuf();
    in.close();

    std::map<std::string, Value, std::less<>> loaded;
    const json root = json::parse(bytes.str(), nullptr, false);
    bool valid = root.is_object() && root.value("format", 0) == FormatVersion && root.contains("values") &&
                 root["values"].is_object();
    if (valid) {
        for (const auto& [key, entry] : root["values"].items()) {
            float number = 0;
            if (!entry.is_object() || entry.size() != 1) valid = false;
            else if (entry.contains("int") && entry["int"].is_number_integer() &&
                     entry["int"].get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                     entry["int"].get<std::int64_t>() <= std::numeric_limits<int>::max())
                loaded.emplace(key, entry["int"].get<int>());
            else if (entry.contains("float") && FloatFromJson(entry["float"], &number))
                loaded.emplace(key, number);
            else if (entry.contains("string") && entry["string"].is_string())
                loaded.emplace(key, entry["string"].get<std::string>());
            else valid = false;
            if (!valid) break;
        }
    }
    if (valid) {
        values_ = std::move(loaded);
        return;
    }

    // Keep the damaged bytes for inspection and start from nothing.
    damagedCopy_ = file_;
    damagedCopy_ += ".damaged";
    std::error_code error;
    std::filesystem::rename(file_, damagedCopy_, error);
    if (error) {
        Log::Error("preferences: cannot move aside ", file_.string(), ": ", error.message());
        damagedCopy_.clear();
    } else {
        Log::Warning("preferences: ", file_.string(), " is damaged, kept as ", damagedCopy_.string());
    }
}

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
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PreferenceFile::Save() {
    if (!dirty_ || file_.empty()) return true;
    json values = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) values[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value)) values[key] = {{"float", FloatToJson(*f)}};
        else values[key] = {{"string", std::get<std::string>(value)}};
    }
    const json root = {{"format", FormatVersion}, {"values", std::move(values)}};
    const std::string bytes = root.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
    if (!ReplaceFile(file_, bytes)) {
        Log::Error("preferences: cannot write ", file_.string(), ": ", std::strerror(errno));
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
