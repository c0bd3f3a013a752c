/*
 * Checks the permission helper in an engine world whose frames are stepped by hand. One test
 * covers permission names and the answers given on this platform. The other starts a request, lets
 * a listener on the input phase play a trip to the background, and counts frames until the task
 * completes. It then checks that the scene stayed put and that PauseLoader is as it was before the
 * request.
 */
#include "game/core/startup/PermissionManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"

namespace LocalApplication {
namespace {

class PermissionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        for (const char* name : {"Garden", "Loading"}) engine::SceneManager::Register(name, {});
        engine::SceneManager::LoadScene("Garden");
        Frames(1);
    }
    void TearDown() override { engine::World::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
};

TEST_F(PermissionManagerTest, NamesAndTheDesktopsAnswers) {
    PermissionManager storage(PermissionType::ExternalStorageWrite);
    EXPECT_EQ(storage.permissionName(), "android.permission.WRITE_EXTERNAL_STORAGE");
    EXPECT_TRUE(storage.HasPermission());
    PermissionManager unknown(static_cast<PermissionType>(7));
    EXPECT_EQ(unknown.permissionName(), "");
    unknown.Dispose();
    PermissionManager::OpenApplicationSettings();  // logs only
}

TEST_F(PermissionManagerTest, ARequestHoldsBackTheResumeReloadAndGivesTheLoaderItsStateBack) {
    struct Case {
        const char* what;
        std::function<void()> loader;  // the loader before the request
        bool background;               // the app leaves during the request
        int frames;                    // until the answer
        bool loaderAfter;              // a loader exists afterwards
        bool enabledAfter;
    };
    const Case cases[] = {
        {"in front, enabled loader", [] { PauseLoader::Instance(); }, false, 2, true, true},
        {"in front, switched-off loader", [] { PauseLoader::Instance()->SetEnabled(false); }, false, 2, true, false},
        {"in front, no loader: none is made", [] {}, false, 2, false, false},
        {"a trip to the background, enabled loader", [] { PauseLoader::Instance(); }, true, 4, true, true},
        // Nobody follows the app without a loader, so nothing is waited out.
        {"a trip to the background, no loader", [] {}, true, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework runs these hooks once per test, not once per row, so they are called by
        // hand. Without them a PauseLoader made by one row would still exist in the next, and the
        // rows without a loader would fail.
        TearDown();
        SetUp();
        c.loader();
        PermissionManager manager(PermissionType::ExternalStorageWrite);
        engine::Task<bool> request = manager.RequestPermissionAsync();
        // The manager is disposed while its request is still pending, so the task must be able to
        // finish without it.
        manager.Dispose();
        // No frame has run yet: the loader has to be off as soon as the request call returns.
        if (PauseLoader::Existing()) {
            EXPECT_FALSE(PauseLoader::Existing()->enabled());
        }
        int frames = 0;
        // The system's dialog comes up in the first frame and sends the app
        // to the background; the player answers it two frames later. The
        // return must not send the game through "Loading".
        const std::int64_t start = engine::Time::frameCount();
        const engine::PhaseListenerId trip = engine::PlayerLoop::Add(engine::FramePhase::Input, [&c, start] {
            if (!c.background) return;
            if (engine::Time::frameCount() == start + 1) engine::World::SetPaused(true);
            if (engine::Time::frameCount() == start + 3) engine::World::SetPaused(false);
        });
        // The limit of ten turns a request that never completes into a failed assertion instead of
        // an endless loop.
        while (!request.IsCompleted() && frames < 10) {
            Frames(1);
            ++frames;
        }
        // The listener holds a reference to this row, so it must go before the row ends. In the
        // last row the answer comes after frame 2, so the return planned for frame 3 never runs.
        engine::PlayerLoop::Remove(trip);
        ASSERT_TRUE(request.IsCompleted());
        EXPECT_TRUE(request.Result());
        EXPECT_EQ(frames, c.frames);
        // One more frame gives a reload that was merely queued the chance to show itself.
        Frames(1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Garden");
        EXPECT_TRUE(SceneLoader::oldScenes().empty());
        ASSERT_EQ(PauseLoader::Existing() != nullptr, c.loaderAfter);
        if (c.loaderAfter) {
            EXPECT_EQ(PauseLoader::Existing()->enabled(), c.enabledAfter);
        }
    }
}

}  // namespace
}  // namespace LocalApplication
