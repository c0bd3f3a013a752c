#include "app/GameStartup.h"

#include "app/GameServices.h"
#include <filesystem>
#include <system_error>

#include "engine/assets/AssetDelivery.h"
#include "engine/async/Task.h"
#include "engine/async/WaitUntil.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "game/core/AssetBundleList.h"
#include "game/core/LanguageCode.h"
#include "game/core/NotificationType.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/SaveDataManager.h"
#include "game/prefabs/AssetBundleSetup.h"

namespace GameStartup {
namespace {

// The clock reads the save, whose new game needs the game-data tables, so it
// starts once the bundles are in.
engine::Task<void> StartWhenLoaded() {
    using namespace LocalApplication;
    co_await engine::WaitUntil([] { return !AssetBundleList::IsLoading(); });
    TimeUtil::Load();
    Util::GetMainCanvas(true);
}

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
    using namespace LocalApplication;
    FindInstalledBundles();
    AssetBundleSetup::Install();
    GameServices::Install();
    NotificationType::isFinishedTutorial = [] { return SaveDataManager::Instance()->IsFinishedTutorial(); };
    MasterEnvironment::isJapanese = [] { return Settings::Language() == LanguageCode::ja; };
    // Headless runs stay silent: sources keep time on the frame clock.
    if (!options.headless) engine::AudioDevice::Open();
    AssetBundleList::Init();
    // Headless too: without a device the sources keep time silently.
    SoundManager::Instance()->Init();
    StartWhenLoaded().Forget();
}

// Destroying the world lets every enabled, dirty store write its file.
void Shutdown() {
    engine::World::Reset();
    engine::AudioDevice::Close();
}

}  // namespace GameStartup
