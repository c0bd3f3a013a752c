// A failing lesson step never leaves the garden untouchable; a scene change
// ends a step without a word.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/TaskErrorLog.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/scenes/PauseLoader.h"
#include "TutorialWorld.h"

namespace LocalApplication::tutorialtest {
namespace {

// Starts each test in the state of a step under way, with input locked and the pause loader off,
// so that whatever is on again afterwards was given back by Guard.
class TutorialGuardTest : public TutorialWorld {
protected:
    TutorialGuardTest() { finishTutorial = true; }
    void SetUp() override {
        TutorialWorld::SetUp();
        // The hook holds this fixture's pointer, so TearDown clears it before the fixture goes
        // away. It is set before the garden opens, so an error logged during the opening would
        // land in the list too.
        engine::TaskErrorLog::SetHook([this](std::string_view message) { logged.emplace_back(message); });
        ASSERT_NE(OpenGarden(), nullptr);
        TutorialGuide::SetInputLocked(true);
        PauseLoader::Instance()->SetEnabled(false);
    }
    void TearDown() override {
        engine::TaskErrorLog::SetHook(nullptr);
        TutorialWorld::TearDown();
    }
    // A missing canvas or raycaster counts as input being off.
    static bool InputOn() {
        engine::GameObject* canvas = Util::GetMainCanvasObject(false);
        auto* raycaster = canvas ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
        return raycaster && raycaster->enabled();
    }
    static bool LoaderOn() { return PauseLoader::Existing()->enabled(); }

    // Waits for an Update before throwing, so the error comes out of a suspended step and not from
    // the call that created it.
    static engine::Task<void> FailsAfterAFrame(engine::CancellationToken token) {
        co_await engine::Yield(engine::FramePhase::Update, token);
        throw std::runtime_error("a step went wrong");
    }
    std::vector<std::string> logged;
};

TEST_F(TutorialGuardTest, AFailingStepGivesTheInputAndTheLoaderBackAndIsLogged) {
    TutorialGuide::Guard(FailsAfterAFrame({})).Forget();
    Frames(2);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(LoaderOn());
    // Exactly one entry is required before its text is read.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("a step went wrong"), std::string::npos);
}

// The step's token is tied to the scene, so loading the scene anew cancels the wait. Guard must
// treat that as a normal end and log nothing.
TEST_F(TutorialGuardTest, ASceneChangeEndsTheStepSilently) {
    auto* scene = Util::GetMain<GardenScene>();
    ASSERT_NE(scene, nullptr);
    // Waits for far longer than the test runs, bound to the scene.
    TutorialGuide::Guard(engine::DelayFrame(100000, engine::FramePhase::Update,
                                            engine::GetCancellationTokenOnDestroy(scene)))
        .Forget();
    SceneLoader::LoadScene(StagioScene::Garden, 0.0f);
    // The old pointer is only compared, never followed, as its object may be gone. The second half
    // of the condition skips the time in which no scene is there yet.
    ASSERT_TRUE(FramesUntil([scene] { return Util::GetMain<GardenScene>() != scene && Util::GetMain<GardenScene>(); }));
    Frames(2);
    EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace LocalApplication::tutorialtest
