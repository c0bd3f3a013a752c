#pragma once
// The player's support number, drawn from the alphabet of the "SupportSetting"
// asset of the game-data bundle, and its display text.
#include <cstdint>
#include <optional>
#include <string>

namespace LocalApplication {

class Support {
public:
    static constexpr const char* SettingAssetName = "SupportSetting";

    // With forceGenerate, or when none is held, draws a new number; nothing
    // while the asset cannot be read (or names an unusable alphabet), so a
    // game started before the bundle arrived gets its number later.
    static std::optional<std::uint64_t> GenerateSupportNumber(bool forceGenerate);
    // The text of the held number, or of the stored number spelled in the
    // asset's alphabet; empty when neither is known.
    static std::string GetSupportId(std::uint64_t storedNumber);
    // Forgets the held number and text (the title's cache reset).
    static void Reset();
};

}  // namespace LocalApplication
