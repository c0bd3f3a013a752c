/*
 * Sends the world to the background and back and checks whether the pause loader reloads the game
 * through "Loading". The outcome depends on whether a loader exists, whether it is enabled and
 * whether the scene loader is already busy. A hook counts the configuration downloads, which
 * happen on a return even when the reload is switched off.
 */
#include "game/core/scenes/PauseLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "engine/core/Object.h"
#include "game/core/scenes/AdRemoteConfigHook.h"
#include "game/core/scenes/SceneLoader.h"

namespace LocalApplication {
namespace {

using History = std::vector<std::string>;

// Puts a counter in place of the configuration download, so that the tests can tell a return that
// was noticed from one that was ignored.
class PauseLoaderTest : public scenetest::SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        downloads = 0;
        // The hook captures this fixture, so TearDown has to clear it before the fixture goes.
        AdRemoteConfigHook::SetDownload([this](std::function<void()> done) {
            ++downloads;
            EXPECT_FALSE(done);
        });
    }
    void TearDown() override {
        SceneWorld::TearDown();
        AdRemoteConfigHook::SetDownload({});
    }

    int downloads = 0;
};

TEST_F(PauseLoaderTest, AReturnFromTheBackgroundReloadsThroughLoadingOnlyWhileEnabled) {
    struct Case {
        const char* what;
        std::function<void()> before;  // in "Garden", before the trip to the background
        const char* scene;             // once the frames after the return ran
        History history;
        int downloads;
    };
    // The download count separates cases that end in the same scene: a disabled loader still gives
    // 1, an absent or destroyed one gives 0.
    const Case cases[] = {
        {"enabled: \"Loading\" at once, without fades, the garden pushed", [] { PauseLoader::Instance(); },
         "Loading", {"Garden"}, 1},
        {"switched off: only the configuration", [] { PauseLoader::Instance()->SetEnabled(false); }, "Garden", {},
         1},
        {"absent: nothing", [] {}, "Garden", {}, 0},
        {"destroyed by the title: nothing",
         [] {
             engine::Object::Destroy(PauseLoader::Instance()->gameObject());
             Frames(1);
         },
         "Garden", {}, 0},
        {"during another load: that load goes on",
         [] {
             PauseLoader::Instance();
             SceneLoader::LoadScene("Shop");
             Frames(2);
         },
         "Shop", {"Garden"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest runs SetUp once a test, not once a row. Doing both by hand gives every row a
        // new world, an empty history and a count of 0.
        TearDown();
        SetUp();
        StartIn("Garden");
        c.before();
        engine::World::SetPaused(true);
        // The pausing state is kept by the loader, so without one it stays false even in the
        // background.
        EXPECT_EQ(PauseLoader::IsPausing(), PauseLoader::Existing() != nullptr);
        EXPECT_EQ(Active(), "Garden");  // nothing happens on the way out
        engine::World::SetPaused(false);
        EXPECT_FALSE(PauseLoader::IsPausing());
        Frames(1);
        // A fade of the load that was running when the app left ends later.
        for (int i = 0; i < 30 && SceneLoader::isLoading(); ++i) Frames(1);
        EXPECT_EQ(Active(), c.scene);
        EXPECT_EQ(SceneLoader::oldScenes(), c.history);
        EXPECT_EQ(downloads, c.downloads);
        EXPECT_FALSE(SceneLoader::isLoading());
    }
}

TEST_F(PauseLoaderTest, ItOutlivesSceneChangesAndMakesNoSecondLoader) {
    StartIn("Garden");
    PauseLoader* loader = PauseLoader::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(PauseLoader::Existing(), loader);
    SceneLoader::LoadScene("Room", 0.0f);
    Frames(1);
    EXPECT_EQ(PauseLoader::Existing(), loader);
    EXPECT_TRUE(loader->enabled());
    // A stray copy goes; the first one keeps reloading, once per return.
    engine::GameObject::Create("Copy")->AddComponent<PauseLoader>();
    Frames(1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PauseLoader>().size(), 1u);
    engine::World::SetPaused(true);
    engine::World::SetPaused(false);
    Frames(1);
    EXPECT_EQ(Active(), "Loading");
    // Two entries mean one reload for the one return, even though a second loader had been added.
    EXPECT_EQ(switches, (std::vector<std::string>{"Room", "Loading"}));
    EXPECT_EQ(downloads, 1);
}

}  // namespace
}  // namespace LocalApplication
