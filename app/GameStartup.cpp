#include "app/GameStartup.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/AdvertsStartup.h"
#include "app/GameServices.h"
#include "app/GiftHandOver.h"
#include "app/PhotoStartup.h"
#include "app/ScriptedSceneLoads.h"
#include "app/ShareStartup.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "game/core/GameConst.h"
#include "game/core/LanguageCode.h"
#include "game/core/NotificationType.h"
#include "game/core/Settings.h"
#include "game/core/UtilRandom.h"
#include "game/core/startup/GameInit.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/SaveDataManager.h"

namespace GameStartup {
namespace {

using namespace LocalApplication;

// An installed copy keeps its bundles beside the program's folder
// (<root>/app/pomelin, <root>/bundles), wherever it was copied to.
void FindInstalledBundles() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    const auto folder = program.parent_path().parent_path() / "bundles";
    if (std::filesystem::is_directory(folder, error)) engine::AssetDelivery::SetFolder(folder);
}

}  // namespace

void Install(const engine::AppOptions& options) {
    FindInstalledBundles();
    GameServices::Install();
    AdvertsStartup::Install();
    PhotoStartup::Install();
    ShareStartup::Install();
    // A time service named on the command line (./run starts one on the
    // loopback) stands in for the built-in address, not for one the
    // player's settings file names.
    GameConst::SetAppServerFallback(options.appServer);
    if (!options.gift.empty()) GiftHandOver::Store(options.gift);
    if (options.randomSeed) Util::SetRandomSeed(0, static_cast<std::uint64_t>(*options.randomSeed));
    NotificationType::isFinishedTutorial = [] { return SaveDataManager::Instance()->IsFinishedTutorial(); };
    MasterEnvironment::isJapanese = [] { return Settings::Language() == LanguageCode::ja; };
    // Headless runs stay silent: sources keep time on the frame clock.
    if (!options.headless) engine::AudioDevice::Open();
    // "Logo" is there at the end of the first frame, before it is drawn.
    GameInit::Run();
    ScriptedSceneLoads::Install(options.sceneLoads);
}

// Destroying the world lets every enabled, dirty store write its file.
void Shutdown() {
    engine::World::Reset();
    AdvertsStartup::Shutdown();
    PhotoStartup::Shutdown();
    engine::AudioDevice::Close();
}

}  // namespace GameStartup
