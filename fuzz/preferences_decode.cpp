// The preference file lives in the data folder, where anything may have
// written it: any bytes must load as values or as a damaged file set aside,
// values that loaded must come back the same after a save, and the player's
// settings must read from whatever loaded.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceFile.h"
#include "game/core/Settings.h"

using namespace LocalApplication;

namespace {

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// What the game reads, under the kinds it reads them as.
void CheckSameValues(const engine::PreferenceFile& a, const engine::PreferenceFile& b) {
    for (auto key : {Settings::BgmVolumeKey, Settings::SeVolumeKey}) {
        if (a.HasKey(key) != b.HasKey(key) || !SameFloat(a.GetFloat(key, -7.0f), b.GetFloat(key, -7.0f)))
            fuzz::Fail("a float preference changed across a save");
    }
    for (auto key : {Settings::FlagsKey, Settings::GDPRKey, Settings::LanguageKey}) {
        if (a.HasKey(key) != b.HasKey(key) || a.GetInt(key, -7) != b.GetInt(key, -7))
            fuzz::Fail("an int preference changed across a save");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ClearScratchFolder();
    const auto file = fuzz::WriteScratchFile("prefs.json", std::span<const std::uint8_t>(data, size));
    auto prefs = std::make_shared<engine::PreferenceFile>(file);

    if (prefs->DamagedCopy().empty()) {
        // Loaded: a forced write and a fresh read keep every value.
        prefs->SetInt("fuzz.touched", 1);
        if (prefs->Save()) CheckSameValues(*prefs, engine::PreferenceFile(file));
    }

    engine::PlayerPrefs::SetStore(prefs);
    Settings::Unload();
    Settings::BgmVolume();
    Settings::SeVolume();
    Settings::Language();
    for (int member = 0; member < 32; ++member) Settings::Flags()[member];
    Settings::IsApprovalGDPR();
    Settings::Flags().Set(Settings::showSowGuide, true);
    Settings::Save(true);
    Settings::Unload();
    engine::PlayerPrefs::SetStore(nullptr);
    return 0;
}
