#include "game/core/GameSettings.h"

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/device/Log.h"
#include "engine/device/Paths.h"

namespace LocalApplication {

namespace {

std::optional<nlohmann::json>& Cache() {
    static std::optional<nlohmann::json> cache;
    return cache;
}

const nlohmann::json& Settings() {
    auto& cache = Cache();
    if (cache) return *cache;
    cache = nlohmann::json::object();
    const auto path = engine::Paths::PersistentDataPath() / std::string(GameSettings::FileName);
    std::ifstream in(path);
    if (!in) return *cache;
    auto parsed = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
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

void GameSettings::Reload() { Cache().reset(); }

}  // namespace LocalApplication
