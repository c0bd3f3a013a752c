#pragma once
// The optional settings file "settings.json" in the persistent data folder:
// one JSON object whose entries override built-in defaults (base addresses
// and the like). A missing or damaged file leaves every default in place.
#include <string>
#include <string_view>

namespace LocalApplication {

class GameSettings {
public:
    static constexpr std::string_view FileName = "settings.json";

    // The text at key, or fallback when the file, the key or a text value is
    // missing.
    static std::string GetString(std::string_view key, std::string_view fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static double GetNumber(std::string_view key, double fallback);

    // Reads the file again on next use (after the data folder changed).
    static void Reload();
};

}  // namespace LocalApplication
