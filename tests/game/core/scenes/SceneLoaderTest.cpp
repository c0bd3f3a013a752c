/*
 * Checks the scene loader's requests, history, fades and log in a world of empty scenes. A request
 * may push the scene it leaves, fades the overlay out, asks the engine for the switch and fades
 * back in; with time 0 it ends inside the call and the switch follows in the next frame. Only one
 * load runs at a time, and later requests are refused until it ends. The table test builds history
 * and start scene afresh for each row, then compares result, scene, history and number of
 * switches.
 */
#include "game/core/scenes/SceneLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "engine/device/Log.h"
#include "game/core/scenes/StagioScene.h"
#include "game/ui/windows/Transition.h"

namespace LocalApplication {
namespace {

using History = std::vector<std::string>;

class SceneLoaderTest : public scenetest::SceneWorld {
protected:
    // Frames until the load and its switch are over (at most two seconds).
    void Settle() {
        // Both conditions are needed. A load with time 0 has ended before the engine switches, so
        // isLoading alone would stop the wait one frame early.
        for (int i = 0; i < 60 && (SceneLoader::isLoading() || engine::SceneManager::IsLoadPending()); ++i) {
            Frames(1);
        }
    }
    static void SetHistory(const History& names) {
        // Builds the history through real loads. For {"Title", "Garden"} it enters "Title", leaves
        // it for "Room", which pushes "Title", then does the same with "Garden", which ends on
        // top.
        SceneLoader::DeleteOldScenes();
        // Loads without fades push the scene they leave.
        for (const std::string& name : names) {
            // Going through the engine's manager enters the scene without touching the history;
            // only the loader's request below pushes.
            engine::SceneManager::LoadScene(name);
            Frames(1);
            SceneLoader::LoadSceneAsync("Room", 0.0f).Forget();
            Frames(1);
        }
    }
};

TEST_F(SceneLoaderTest, RequestsAndTheirHistory) {
    struct Case {
        const char* what;
        const char* start;
        History history;
        // The request; none for the forms that give no task.
        std::function<std::optional<engine::Task<bool>>()> request;
        // No value means the request gives no task, so there is no result to compare.
        std::optional<bool> result;
        const char* scene;
        History historyAfter;
        // Counts switches from the start scene on, because StartIn clears the list after the
        // history has been built.
        int switches;
    };
    const Case cases[] = {
        {"a load with history pushes the scene it leaves", "Garden", {},
         [] { return SceneLoader::LoadSceneAsync("Shop"); }, true, "Shop", {"Garden"}, 1},
        {"stepping back takes the top off", "Shop", {"Title", "Garden"},
         [] {
             SceneLoader::BackOldScene();
             return std::nullopt;
         },
         std::nullopt, "Garden", {"Title"}, 1},
        {"stepping back with no history does nothing", "Shop", {},
         [] {
             SceneLoader::BackOldScene();
             return std::nullopt;
         },
         std::nullopt, "Shop", {}, 0},
        {"a reload keeps the history", "Garden", {"Title"}, [] { return SceneLoader::ReloadAsync(); }, true,
         "Garden", {"Title"}, 1},
        {"a load without history", "Garden", {"Title"},
         [] { return SceneLoader::LoadSceneWithoutHistoryAsync("Room"); }, true, "Room", {"Title"}, 1},
        {"time 0 runs inside the call, with no overlay", "Garden", {},
         [] {
             engine::Task<bool> load = SceneLoader::LoadSceneAsync("Shop", 0.0f);
             EXPECT_TRUE(load.IsCompleted());
             EXPECT_FALSE(SceneLoader::isLoading());
             EXPECT_FALSE(Transition::Instantiated());
             return load;
         },
         true, "Shop", {"Garden"}, 1},
        {"a second request during the fade is refused", "Garden", {},
         [] {
             // The first load is still fading when the others arrive. The task form returns a
             // finished task with false, and the two forms without a task are dropped too, so the
             // row ends with one switch, to "Shop".
             engine::Task<bool> first = SceneLoader::LoadSceneAsync("Shop");
             Frames(2);
             EXPECT_TRUE(SceneLoader::isLoading());
             engine::Task<bool> second = SceneLoader::LoadSceneAsync("Room");
             EXPECT_TRUE(second.IsCompleted());
             EXPECT_FALSE(second.Result());
             EXPECT_EQ(SceneLoader::oldScenes(), History{"Garden"});
             SceneLoader::LoadScene("Room");
             SceneLoader::Reload();
             return first;
         },
         true, "Shop", {"Garden"}, 1},
        {"an empty name is refused", "Garden", {"Title"}, [] { return SceneLoader::LoadSceneAsync(""); }, false,
         "Garden", {"Title"}, 0},
        {"a name the build lacks fades back in and leaves the history", "Garden", {"Title"},
         [] { return SceneLoader::LoadSceneAsync("Nowhere"); }, false, "Garden", {"Title"}, 0},
        {"a fade cut short goes on with the load", "Garden", {},
         [] {
             // Stopping the transition ends the wait for the fade, not the load, which still
             // switches and reports success.
             engine::Task<bool> load = SceneLoader::LoadSceneAsync("Shop");
             Frames(2);
             Transition::Instance()->Stop();
             return load;
         },
         true, "Shop", {"Garden"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row needs a world of its own, since history, overlay and pending loads are static
        // and would carry over from the row before.
        TearDown();
        SetUp();
        SetHistory(c.history);
        // This comes after the history is built, because building it ends in "Room" and leaves
        // switches in the list.
        StartIn(c.start);
        std::optional<engine::Task<bool>> load = c.request();
        Settle();
        EXPECT_FALSE(SceneLoader::isLoading());
        if (c.result) {
            ASSERT_TRUE(load && load->IsCompleted());
            EXPECT_EQ(load->Result(), *c.result);
        }
        EXPECT_EQ(Active(), c.scene);
        EXPECT_EQ(SceneLoader::oldScenes(), c.historyAfter);
        EXPECT_EQ(static_cast<int>(switches.size()), c.switches);
        // The overlay is gone again whenever one was used.
        if (Transition::Instantiated()) {
            // Asking for Instance would create the overlay, so rows that never used one are kept
            // out by the check above.
            EXPECT_FALSE(Transition::Instance()->isActive());
        }
    }
}

TEST_F(SceneLoaderTest, TheSwitchHappensBehindTheFullyCoveredOverlay) {
    StartIn("Garden");
    engine::Task<bool> load = SceneLoader::LoadSceneAsync("Shop");
    Transition* overlay = Transition::Instance();
    bool coveredAtSwitch = false;
    // The handler runs at the moment of the switch and reads the overlay's alpha there. Looking
    // after the frame could miss a fade-in that has already begun.
    engine::SceneManager::sceneLoaded().Add(
        [&](const engine::Scene&) { coveredAtSwitch = overlay->transImage()->color().a >= 1.0f; });
    int frames = 0;
    // The loop ends with the frame that switches, so the count is the length of the fade-out. 0.2
    // s at 30 frames a second is 6 frames, with up to 2 more allowed.
    while (switches.empty() && frames < 30) {
        EXPECT_EQ(Active(), "Garden");
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(coveredAtSwitch);
    // About 0.2 s of fade-out at 30 frames a second.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 8);
    // The fade-in takes about as long; the load is running until it ends.
    EXPECT_TRUE(SceneLoader::isLoading());
    // Five frames are one less than the six of a 0.2 s fade, so the fade-in cannot be over yet.
    Frames(5);
    EXPECT_TRUE(SceneLoader::isLoading());
    Settle();
    EXPECT_TRUE(load.Result());
    EXPECT_FALSE(overlay->isActive());
}

TEST_F(SceneLoaderTest, TheWorldEndingDuringAFadeEndsTheLoadWithoutASwitch) {
    StartIn("Garden");
    engine::Task<bool> load = SceneLoader::LoadSceneAsync("Shop");
    Frames(2);
    // Ends the world in the middle of the fade-out. The task has to complete with false at once,
    // as no later frame would finish it.
    engine::World::Reset();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    EXPECT_FALSE(SceneLoader::isLoading());
    // Two frames into a fade the history already holds "Garden", as the table above shows, so an
    // empty one means that the push did not outlast the world.
    EXPECT_TRUE(SceneLoader::oldScenes().empty());
    EXPECT_FALSE(engine::SceneManager::IsLoadPending());
    EXPECT_FALSE(Transition::Instantiated());
}

TEST_F(SceneLoaderTest, HistoryTopNextSceneSlotAndNames) {
    StartIn("Garden");
    EXPECT_EQ(SceneLoader::beforeSceneName(), std::nullopt);
    EXPECT_EQ(SceneLoader::currentSceneName(), "Garden");
    SceneLoader::LoadSceneImmediately("Shop");
    // The history is updated inside the call, before the frame that makes the switch.
    EXPECT_EQ(SceneLoader::beforeSceneName(), "Garden");
    Frames(1);

    // With an empty slot the call reports false and loads nothing.
    EXPECT_FALSE(SceneLoader::LoadNextScene());
    SceneLoader::SetNextSceneToCurrent();
    EXPECT_TRUE(SceneLoader::HasNextScene());
    // The slot holds one name, so "Room" replaces the current scene that was put there just
    // before.
    SceneLoader::SetNextScene("Room");
    EXPECT_TRUE(SceneLoader::LoadNextScene(0.0f));
    EXPECT_FALSE(SceneLoader::HasNextScene());
    Frames(1);
    EXPECT_EQ(Active(), "Room");
    // Loading from the slot pushes the scene it leaves, like an ordinary load.
    EXPECT_EQ(SceneLoader::oldScenes(), (History{"Garden", "Shop"}));

    EXPECT_EQ(StagioScene::all.size(), 12u);
    EXPECT_STREQ(StagioScene::all.front(), "Album");
    EXPECT_STREQ(StagioScene::all.back(), "Title");
}

TEST_F(SceneLoaderTest, TheLogHasEveryRequestAndSwitch) {
    StartIn("Garden");
    // The log is on only around the captured calls, so the exact comparison below sees nothing
    // from the set-up.
    engine::Log::SetEnabled(true);
    ::testing::internal::CaptureStderr();
    SceneLoader::LoadScene("Shop", 0.0f);
    // Both requests name "Garden" as their origin because no frame has run between them. The later
    // one wins, which is why the log has a single switch, to "Room".
    SceneLoader::LoadScene("Room", 0.0f);  // the first has not switched yet, but it has ended
    Frames(1);
    // No frame is needed after this one: a missing scene is noticed inside the call when the fade
    // time is 0.
    SceneLoader::LoadScene("Nowhere", 0.0f);
    const std::string log = ::testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(false);
    EXPECT_EQ(log,
              "SceneLoader: request \"Shop\" from \"Garden\" (history, fade 0 s / 0 s)\n"
              "SceneLoader: request \"Room\" from \"Garden\" (history, fade 0 s / 0 s)\n"
              "SceneLoader: switched to \"Room\"\n"
              "SceneLoader: request \"Nowhere\" from \"Room\" (history, fade 0 s / 0 s)\n"
              "warning: SceneLoader: the build has no scene \"Nowhere\"; fading back in\n");
}

}  // namespace
}  // namespace LocalApplication
