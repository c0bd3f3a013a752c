#include "app/GameStartup.h"

#include "engine/async/Task.h"
#include "engine/async/WaitUntil.h"
#include "engine/audio/AudioDevice.h"
#include "game/core/AssetBundleList.h"
#include "game/core/LanguageCode.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/prefabs/AssetBundleSetup.h"

namespace GameStartup {
namespace {

engine::Task<void> ShowMainCanvasWhenLoaded() {
    co_await engine::WaitUntil([] { return !LocalApplication::AssetBundleList::IsLoading(); });
    LocalApplication::Util::GetMainCanvas(true);
}

}  // namespace

void Install(const engine::AppOptions& options) {
    using namespace LocalApplication;
    AssetBundleSetup::Install();
    MasterEnvironment::isJapanese = [] { return Settings::Language() == LanguageCode::ja; };
    // Headless runs stay silent: sources keep time on the frame clock.
    if (!options.headless) engine::AudioDevice::Open();
    AssetBundleList::Init();
    ShowMainCanvasWhenLoaded().Forget();
}

void Shutdown() { engine::AudioDevice::Close(); }

}  // namespace GameStartup
