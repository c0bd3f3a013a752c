/*
 * Reads the settings file on first use and answers typed lookups from the cached JSON object. The
 * getters all go through Settings(), and a value of the wrong type counts as missing. Reload only
 * empties the cache; the next lookup does the reading.
 */
#include "game/core/GameSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/device/FileContents.h"
#include "engine/device/Log.h"
#include "engine/device/Paths.h"

namespace LocalApplication {

namespace {

// An empty optional means not read yet, while an empty object means read, with no settings found.
std::optional<nlohmann::json>& Cache() {
    static std::optional<nlohmann::json> cache;
    return cache;
}

const nlohmann::json& Settings() {
    auto& cache = Cache();
    if (cache) return *cache;
    // Set before the file is read, so a failed load is remembered too: later lookups neither try
    // again nor repeat the warning until Reload.
    cache = nlohmann::json::object();
    const auto path = engine::Paths::PersistentDataPath() / std::string(GameSettings::FileName);
    // A settings file is a few lines; a huge one is not ours.
    const auto file = engine::FileContents::Load(path, 1 << 20);
    if (file.state == engine::FileContents::State::Unreadable)
        engine::Log::Warning("settings file ", path.string(), " cannot be read (", file.Reason(), "); using defaults");
    if (!file.IsRead()) return *cache;
    // With exceptions off, damaged text gives a discarded value, which is no object and so ends in
    // the warning below.
    auto parsed = nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
        cache = std::move(parsed);
    } else {
        engine::Log::Warning("settings file ", path.string(), " is not a JSON object; using defaults");
    }
    return *cache;
}

}  // namespace

std::string GameSettings::GetString(std::string_view key, std::string_view fallback) {
    const auto& settings = Settings();
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

bool GameSettings::GetBool(std::string_view key, bool fallback) {
    const auto& settings = Settings();
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_boolean()) return fallback;
    return it->get<bool>();
}

double GameSettings::GetNumber(std::string_view key, double fallback) {
    const auto& settings = Settings();
    const auto it = settings.find(key);
    // Whole numbers count as well as fractions, so 3 comes back as 3.0, but the text "3" gives the
    // fallback.
    if (it == settings.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

void GameSettings::Reload() { Cache().reset(); }

}  // namespace LocalApplication
