#pragma once
// The process's player preferences: one PreferenceFile, by default
// "playerprefs.json" in the persistent data folder, opened on first use.
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/PreferenceFile.h"

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Store().GetString(key, fallback);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Flushes to the file; the app also saves when it pauses and quits. A
    // store never opened has nothing to write.
    static bool Save();

    static PreferenceFile& Store();
    // Replaces the store (tests, or a new data folder); null reopens the
    // default file on next use.
    static void SetStore(std::shared_ptr<PreferenceFile> store);

    static constexpr const char* FileName = "playerprefs.json";
};

}  // namespace engine
