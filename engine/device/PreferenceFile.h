#pragma once
// Typed key-value preferences (ints, floats, strings) kept in memory and
// written to one file. Save replaces the file atomically (AtomicFile), so a
// crash leaves either the old or the new file. A file that cannot be read or
// has any malformed part is kept aside (DamagedFile) and the store starts
// empty. Main thread only.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceFile {
public:
    using Value = std::variant<int, float, std::string>;
    // Far beyond any real preferences; a bigger file reads as damaged.
    static constexpr std::size_t MaxFileBytes = 16u * 1024 * 1024;

    // Loads file; an empty path keeps the preferences in memory only (the
    // fake that tests use when no file matters).
    explicit PreferenceFile(std::filesystem::path file = {});

    // A getter returns fallback when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // Bytes that are not UTF-8 are stored as U+FFFD.
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when anything changed since the last load or save.
    // False when the file could not be written; the old file is then intact.
    bool Save();

    const std::filesystem::path& File() const { return file_; }
    // The damaged file moved aside during loading, or empty.
    const std::filesystem::path& DamagedCopy() const { return damagedCopy_; }

private:
    void Load();
    void SetAside(const std::string& reason);
    void Set(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::filesystem::path damagedCopy_;
    std::string unmovedReason_;  // why the file at file_ must be kept, while it could not be moved
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
