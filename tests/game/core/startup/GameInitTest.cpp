#include "game/core/startup/GameInit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/CultureInfo.h"
#include "engine/device/LowMemory.h"
#include "engine/render/SpriteAtlasManager.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/scenes/AdRemoteConfigHook.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/startup/NativeCallback.h"

namespace LocalApplication::scenetest {
namespace {

class GameInitTest : public FirstScenesWorld {
protected:
    void TearDown() override {
        AdRemoteConfigHook::SetDownload({});
        FirstScenesWorld::TearDown();
    }
};

// Each step of the second half is seen by a fake of the step after it: the
// adverts and the configuration come before sound; sound and the native
// callbacks before the clock asks the server; the culture last.
TEST_F(GameInitTest, AfterTheFirstSceneTheServicesStartInOrderAndNothingWaits) {
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    std::vector<std::string> steps;
    GameInit::adManagerInit = [&] { steps.push_back(SoundManager::Instantiated() ? "ads after sound" : "ads"); };
    AdRemoteConfigHook::SetDownload([&](std::function<void()> done) {
        steps.push_back(SoundManager::Instantiated() ? "config after sound" : "config");
        EXPECT_FALSE(done) << "start-up wants no callback";
    });
    TimeUtil::SetServerTimeRequest([&](engine::CancellationToken) -> engine::Task<std::pair<bool, engine::DateTime>> {
        steps.push_back(SoundManager::Instantiated() && NativeCallback::Instantiated() ? "time" : "time too early");
        co_return std::pair{false, engine::DateTime()};
    });
    Settings::SetLanguage(LanguageCode::de);

    GameInit::Run();
    EXPECT_TRUE(steps.empty()) << "the second half waits for the first scene";
    EXPECT_TRUE(AssetBundleList::IsLoading()) << "the bundles load while the first scene is built";
    Frame();

    EXPECT_EQ(Active(), "Logo");
    EXPECT_EQ(steps, (std::vector<std::string>{"ads", "config", "time"}));
    ASSERT_NE(engine::GameObject::Find(NativeCallback::kObjectName), nullptr);
    EXPECT_EQ(engine::CultureInfo::CurrentCulture().Name(), LanguageCodeExtension::ToCultureInfo(LanguageCode::de).Name());
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

TEST_F(GameInitTest, TheAtlasHandlerAnswersNothingBeforeTheAtlasBundleAndTheAtlasAfter) {
    GameInit::BeforeSceneLoad();
    ASSERT_TRUE(engine::SpriteAtlasManager::HasAtlasRequestHandler());
    // The workers may be done, but no bundle is taken over before a frame.
    EXPECT_EQ(engine::SpriteAtlasManager::RequestAtlas("atlas"), nullptr);
    ASSERT_TRUE(FramesUntilLoaded());
    EXPECT_NE(engine::SpriteAtlasManager::RequestAtlas("atlas"), nullptr);
    EXPECT_NE(engine::SpriteAtlasManager::RequestAtlas("TitleFrame"), nullptr);
    EXPECT_EQ(engine::SpriteAtlasManager::RequestAtlas("NoSuchAtlas"), nullptr);
}

TEST_F(GameInitTest, ALowMemoryWarningReleasesThePhotoCacheOnceHoweverOftenStartUpRan) {
    int releases = 0;
    GameInit::releasePhotoCaches = [&] { ++releases; };
    GameInit::BeforeSceneLoad();
    GameInit::BeforeSceneLoad();
    ASSERT_TRUE(FramesUntilLoaded());
    engine::LowMemory::Raise();
    EXPECT_EQ(releases, 1);
    // What the engine dropped it makes again: the next frame still draws.
    Frame();
}

}  // namespace
}  // namespace LocalApplication::scenetest
