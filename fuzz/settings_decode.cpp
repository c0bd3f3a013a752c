// The settings file "settings.json" is the player's to edit: any bytes must
// leave the defaults or the file's values in place, never stop the game.
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "engine/device/Paths.h"
#include "game/core/GameConst.h"
#include "game/core/GameSettings.h"

using namespace LocalApplication;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        engine::Paths::SetPersistentDataPath(fuzz::ScratchFolder());
        return true;
    }();
    (void)once;
    fuzz::WriteScratchFile(GameSettings::FileName, std::span<const std::uint8_t>(data, size));
    GameSettings::Reload();
    GameSettings::GetBool("notifications", true);
    // The addresses the game builds from it.
    GameConst::HomepageUrl();
    GameConst::OfficialShopUrl();
    GameConst::TimeStrUrl();
    return 0;
}
