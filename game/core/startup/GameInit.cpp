#include "game/core/startup/GameInit.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/CultureInfo.h"
#include "engine/device/LowMemory.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteAtlasManager.h"
#include "game/core/AssetBundleList.h"
#include "game/core/GameConst.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/AdRemoteConfigHook.h"
#include "game/core/scenes/FirstScenes.h"
#include "game/core/scenes/StagioScene.h"
#include "game/core/startup/NativeCallback.h"
#include "game/prefabs/AssetBundleSetup.h"

namespace LocalApplication {

std::function<void()> GameInit::adManagerInit;
std::function<void()> GameInit::releasePhotoCaches;

namespace {

const bool kDefaults = (GameInit::ResetServices(), true);

// The warning's handlers stay for the process, so the handler is added once
// however often start-up runs (tests run it again and again).
bool& LowMemoryRegistered() {
    static bool registered = false;
    return registered;
}

}  // namespace

void GameInit::ResetServices() {
    adManagerInit = [] {};
    releasePhotoCaches = [] {};
}

void GameInit::Run() {
    BeforeSceneLoad();
    FirstScenes::Register();
    auto handler = std::make_shared<engine::EventHandlerId>(0);
    *handler = engine::SceneManager::sceneLoaded().Add([handler](const engine::Scene&) {
        engine::SceneManager::sceneLoaded().Remove(*handler);
        AfterSceneLoad();
    });
    engine::SceneManager::LoadScene(StagioScene::Logo);
}

void GameInit::BeforeSceneLoad() {
    // The save codec needs no set-up: its options are fixed in the codec.
    AssetBundleSetup::Install();
    AssetBundleList::Init();
    // Set again, the same handler only replaces itself.
    static const engine::SpriteAtlasManager::Handler atlasHandler = &GameInit::AnswerAtlasRequest;
    engine::SpriteAtlasManager::SetAtlasRequestHandler(atlasHandler);
    engine::Time::SetTargetFrameRate(GameConst::FrameRate);
    if (!LowMemoryRegistered()) {
        engine::LowMemory::Warning().Add(&GameInit::OnLowMemory);
        LowMemoryRegistered() = true;
    }
}

void GameInit::AfterSceneLoad() {
    adManagerInit();
    AdRemoteConfigHook::StartDownload();
    SoundManager::Instance()->Init();
    NativeCallback::Instance();
    NativeCallback::Init();
    TimeUtil::Load();
    // Later choices of language pass through the language window instead.
    engine::CultureInfo::SetCurrentCulture(LanguageCodeExtension::ToCultureInfo(Settings::Language()));
}

void GameInit::AnswerAtlasRequest(const std::string& tag,
                                  const std::function<void(std::shared_ptr<engine::SpriteAtlas>)>& answer) {
    if (answer) answer(AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, tag));
}

void GameInit::OnLowMemory() {
    releasePhotoCaches();
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace LocalApplication
