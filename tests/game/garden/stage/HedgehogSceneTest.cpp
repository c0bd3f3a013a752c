/*
 * Runs a stage built on StageWorld's fresh save and checks the scene's back key, quit question,
 * clock warning, photo help mark, camera record and layout mode. Input goes in through the
 * scripted pointers, and results are read from the open panels, the static service hooks and the
 * save. The hooks and layoutStatus are static, so a test that loops over cases has to put them
 * back itself before the next case. Progress in the save builds up during a test, which fixes the
 * order of cases that need the opening tutorial unfinished.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/device/CultureInfo.h"
#include "game/core/CameraUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundId.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "StageWorld.h"

namespace LocalApplication::stage_test {
namespace {

using Flag = SaveDataManager::ProgressId;

// A layout screen that counts its back steps and finishes on none.
class CountingState : public HedgehogScene::LayoutStateBase {
public:
    explicit CountingState(int* backs) : backs_(backs) {}
    void Back() override { ++*backs_; }

private:
    // Not owned: it points at a local of the test, which drops the state through layoutStatus
    // before that local goes out of scope.
    int* backs_;
};

class HedgehogSceneTest : public StageWorld {
protected:
    // The quit request belongs to the application, not to the stage, so without this a test that
    // answers YES would leave it set for the next one.
    void TearDown() override {
        engine::Application::ClearQuitRequest();
        StageWorld::TearDown();
    }
    // Windows are found by tag, so those opened by the scene itself and those opened by Dialog
    // count alike.
    static std::vector<engine::GameObject*> Panels() { return engine::GameObject::FindGameObjectsWithTag("UiPanel"); }
    // The text shown on a panel, "" without one.
    static std::string PanelText(engine::GameObject* panel) {
        // One text is read per panel, so comparisons rely on the message being the first that
        // GetComponentInChildren finds.
        auto* text = panel ? panel->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    static engine::GameObject* Dialog(const char* text) {
        auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
        dialog->SetText(text, false);
        return dialog->Show();
    }
    // The button of the open panel showing that sprite.
    static PressButton* ButtonShowing(const char* sprite) {
        for (PressButton* b : engine::Object::FindObjectsOfType<PressButton>()) {
            // A button may have no image, or an image without a sprite, so both are checked before
            // the name is read.
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == sprite) return b;
        }
        return nullptr;
    }
    void BackKey() {
        Silence();
        pointers->Type("", true);
    }
};

// Each row builds its own stage, sets up one situation and presses the back key once. The sound
// tells two kinds of empty result apart: during the tutorial the press is taken, with a cancel
// sound, and opens nothing, while a resting scene does not even play the sound.
TEST_F(HedgehogSceneTest, TheBackKeyTakesTheFirstStepOfItsLadder) {
    struct Case {
        const char* name;
        bool tutorialDone;
        std::function<void()> arrange;
        // What one press left behind.
        std::function<void()> check;
        bool cancelSound;
    };
    // The rows' lambdas hold references to these counters, so they are declared before the table.
    // One row raises each of them, which is why the checks can expect exactly 1.
    int backs = 0;
    int finished = 0;
    // The tutorial, once finished, stays finished: its case comes first.
    const Case cases[] = {
        {"during the opening tutorial: nothing", false, [] {}, [] { EXPECT_TRUE(Panels().empty()); }, true},
        {"two windows: the newer closes", true,
         [] {
             Dialog("older");
             Dialog("newer");
         },
         [] {
             ASSERT_EQ(Panels().size(), 1u);
             EXPECT_EQ(PanelText(Panels()[0]), "older");
         },
         true},
        {"layout mode: its screen steps back", true,
         [&backs] {
             // The status is set directly, without a request, so the state is not entered until
             // the scene takes a step; the idle frames before the key press give it that.
             HedgehogScene::layoutStatus =
                 std::make_shared<HedgehogScene::LayoutStatus>(std::make_shared<CountingState>(&backs));
         },
         [&backs] {
             EXPECT_EQ(backs, 1);
             EXPECT_TRUE(Panels().empty());
         },
         true},
        {"a creature operation: it ends", true,
         [&finished] {
             // The hook goes on answering true after finishOperate, so the count of 1 also shows
             // that one press ends the operation once.
             CreatureServices::isOperating = [] { return true; };
             CreatureServices::finishOperate = [&finished] { ++finished; };
         },
         [&finished] {
             EXPECT_EQ(finished, 1);
             EXPECT_TRUE(Panels().empty());
         },
         true},
        {"nothing else: the quit question", true, [] {},
         [] {
             ASSERT_EQ(Panels().size(), 1u);
             // The expected words are made by TextBuilder as well, so the check follows whatever
             // it makes of kQuitText and holds no copy of the wording.
             EXPECT_EQ(PanelText(Panels()[0]), TextBuilder::MakeText(HedgehogScene::kQuitText, true)->text());
         },
         true},
        {"photo mode open: the scene rests", true, [] { PhotoServices::isPhotoModeOpen = [] { return true; }; },
         [] { EXPECT_TRUE(Panels().empty()); }, false},
        {"the web view up: the scene rests", true, [] { ShareServices::isWebShowing = [] { return true; }; },
         [] { EXPECT_TRUE(Panels().empty()); }, false},
        {"an advert loading: the scene rests", true, [] { MenuServices::isAdTicketLoading = [] { return true; }; },
         [] { EXPECT_TRUE(Panels().empty()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This adds one more ticket on every such row. The tutorial counts as finished once a
        // ticket was ever obtained, so repeats change nothing, but no later row can go back to an
        // unfinished one.
        if (c.tutorialDone) FinishTutorial();
        TestStage* stage = BuildStage();
        c.arrange();
        pointers->Idle(2);  // a layout machine enters its state
        BackKey();
        c.check();
        EXPECT_EQ(Playing(SoundId::se04_cancel) != nullptr, c.cancelSound);

        // The next case starts from an empty stage.
        engine::Object::Destroy(stage->gameObject());
        for (engine::GameObject* panel : Panels()) engine::Object::Destroy(panel);
        // The statics outlive the stage. If isPhotoModeOpen kept answering true, for example, the
        // web view row would find the scene resting whether or not its own hook worked.
        HedgehogScene::layoutStatus = nullptr;
        CreatureServices::Reset();
        PhotoServices::Reset();
        ShareServices::Reset();
        MenuServices::Reset();
        // Destroyed objects go with the frame, so one has to pass before the next stage is built
        // and its panels are counted.
        pointers->Idle();
    }
}

// The empty result shows two things: each press closes one window, and the second press does not
// go on to open the quit question.
TEST_F(HedgehogSceneTest, ASecondBackKeyClosesTheOlderWindow) {
    FinishTutorial();
    BuildStage();
    Dialog("older");
    Dialog("newer");
    BackKey();
    BackKey();
    EXPECT_TRUE(Panels().empty());
}

TEST_F(HedgehogSceneTest, ClosingTheQuitQuestionBringsBackAHiddenSceneUi) {
    FinishTutorial();
    TestStage* stage = BuildStage();
    // Hidden beforehand so that the last check cannot pass just because the UI was visible all
    // along.
    stage->SetUiActive(false);
    BackKey();
    ASSERT_EQ(Panels().size(), 1u);
    PressButton* no = ButtonShowing("close_00");
    ASSERT_NE(no, nullptr);
    Tap(no->gameObject());
    pointers->Idle();
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(stage->sceneUi->activeSelf());
    EXPECT_FALSE(engine::Application::isQuitRequested()) << "NO leaves the game running";
}

// The button is tapped first for the quit request alone. The save is then checked by calling Quit
// directly, because the change, the quit and the reading back must all happen within one frame.
TEST_F(HedgehogSceneTest, YesWritesTheChangeOfThatSameFrameAndAsksTheAppToQuit) {
    FinishTutorial();
    BuildStage();
    BackKey();
    PressButton* yes = ButtonShowing("check");
    ASSERT_NE(yes, nullptr);
    Tap(yes->gameObject());
    EXPECT_TRUE(engine::Application::isQuitRequested());

    // The same path with a change made just before it in the frame: the
    // file holds it before the frame ends.
    InFrame([] {
        Save()->SetProgressFlag(Flag::PinchTutorial, true, true);
        // doSave() is true while a change waits to be written. Asserting it here makes the false
        // after Quit meaningful: Quit itself did the writing and did not leave it to the end of
        // the frame.
        ASSERT_TRUE(Save()->doSave());
        HedgehogScene::Quit();
        EXPECT_FALSE(Save()->doSave());
        // Reading the file back replaces what is in memory, so the flag is true afterwards only if
        // it reached the file.
        Save()->Load(true);
        EXPECT_TRUE(Save()->IsProgressFlag(Flag::PinchTutorial));
    });
}

TEST_F(HedgehogSceneTest, TheClockWarningOpensWhenTheClockIsAtTheLastSaveOrBefore) {
    TestStage* stage = BuildStage();
    // Read once for all rows. The clock moves with the frames and none runs in the loop, so "saved
    // exactly now" is still exact when CheckClock compares.
    const engine::DateTime now = TimeUtil::GetCurrentTime();
    struct Case {
        const char* name;
        engine::TimeSpan lastSaveFromNow;
        bool warns;
    };
    const Case cases[] = {
        {"saved a second ago", engine::TimeSpan::FromSeconds(-1), false},
        {"saved exactly now", engine::TimeSpan(), true},
        {"saved in the future", engine::TimeSpan::FromHours(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset is added to the current time: -1 s puts the save in the past and gives no
        // warning, while zero and +1 h leave the clock at or before the save and do.
        Save()->SetLastSaveTime(now + c.lastSaveFromNow, false);
        engine::GameObject* dialog = stage->CheckClock();
        EXPECT_EQ(dialog != nullptr, c.warns);
        // CheckClock returns an object inside the window, so the panel's root is looked up to
        // remove the whole window before the next row.
        if (dialog) engine::Object::Destroy(PanelBuilder::PanelRoot(dialog));
    }
}

TEST_F(HedgehogSceneTest, TheClockWarningNamesTheLastSaveInLocalShortDateAndTime) {
    const engine::DateTime saved(2023, 12, 20, 7, 59, 0, engine::DateTimeKind::Utc);
    // The expected text starts from the same conversion to local time, so the test holds in
    // whatever time zone it runs.
    const engine::DateTime local = saved.ToLocalTime();
    for (const char* culture : {"en-US", "ja-JP"}) {
        SCOPED_TRACE(culture);
        // A copy, not a reference, because the current culture is replaced on the next line and
        // has to be restored from this.
        const engine::CultureInfo before = engine::CultureInfo::CurrentCulture();
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo(culture));
        const engine::CultureInfo& c = engine::CultureInfo::CurrentCulture();
        // Date and time are joined by a no-break space, which keeps them on one line. An EXPECT
        // rather than an ASSERT, since returning here would skip restoring the culture.
        EXPECT_EQ(HedgehogScene::ClockText(saved), c.FormatShortDate(local) + "\u00A0" + c.FormatShortTime(local));
        engine::CultureInfo::SetCurrentCulture(before);
    }
}

TEST_F(HedgehogSceneTest, PhotoModeTakesOnlyTheHelpMarkTheSceneAdded) {
    FinishTutorial();
    int opened = 0;
    PhotoServices::createPhotoMode = [&opened] { ++opened; };
    TestStage* stage = BuildStage();
    ASSERT_NE(stage->helpMark(), nullptr) << "the photo tutorial has not been seen";
    // A child of the button's own, put first.
    engine::GameObject* own = engine::GameObject::Create<engine::RectTransform>("Own", stage->cameraButton->transform());
    // Being first exposes a removal by position: taking child 0 would delete this object and leave
    // the mark.
    own->transform()->SetAsFirstSibling();

    stage->OpenPhotoMode();
    pointers->Idle();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(stage->helpMark(), nullptr);
    ASSERT_EQ(stage->cameraButton->transform()->childCount(), 1) << "its own child stays";
    EXPECT_EQ(stage->cameraButton->transform()->GetChild(0)->gameObject(), own);
}

TEST_F(HedgehogSceneTest, NoHelpMarkOnceThePhotoTutorialWasSeenOrBeforeTheOpeningTutorialEnds) {
    struct Case {
        bool tutorialDone;
        bool photoTutorialSeen;
        bool mark;
    };
    // The rows share one save and a finished tutorial cannot be undone, so the unfinished row
    // comes first. The mark needs the opening tutorial done and the photo tutorial not yet seen.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.tutorialDone << c.photoTutorialSeen);
        if (c.tutorialDone) FinishTutorial();
        // Written before the stage is built, because the mark is expected as soon as the stage has
        // started.
        Save()->SetProgressFlag(Flag::CameraTutorial, c.photoTutorialSeen, false);
        TestStage* stage = BuildStage();
        EXPECT_EQ(stage->helpMark() != nullptr, c.mark);
        engine::Object::Destroy(stage->gameObject());
        pointers->Idle();
    }
}

TEST_F(HedgehogSceneTest, TheCameraButtonOptionKeepsTheButtonHidden) {
    TestStage* stage = BuildStage();
    ASSERT_NE(stage->menuButton(), nullptr);
    EXPECT_EQ(stage->menuButton()->gameObject()->transform()->parent()->gameObject(), stage->sceneUi.get());
    Settings::Flags().Set(Settings::showCameraButton, false);
    // The option is applied when the UI is shown, so the UI is hidden and shown again. The camera
    // button is not a child of sceneUi, hence the separate checks of the two.
    stage->SetUiActive(false);
    stage->SetUiActive(true);
    EXPECT_TRUE(stage->sceneUi->activeSelf());
    EXPECT_FALSE(stage->cameraButton->activeSelf());
    Settings::Flags().Set(Settings::showCameraButton, true);
    // The UI is already showing here: the call still has to read the option again and bring the
    // button back.
    stage->SetUiActive(true);
    EXPECT_TRUE(stage->cameraButton->activeSelf());
}

TEST_F(HedgehogSceneTest, TheSceneGivesItsCameraBackAndRecordsEveryChange) {
    // Set after the fixture has cleared the record and before the stage starts, since starting is
    // when the scene hands the recorded move to the camera.
    TestStage::record.Set({2.0f, 0.0f}, 1);
    TestStage* stage = BuildStage();
    auto* cc = CameraUtil::GetCameraComponent<CameraController>();
    cc->SetGroundWidth(22.0f);
    EXPECT_EQ(stage->inits, 1);
    EXPECT_EQ(cc->zoom(), 1);
    // Ten steps of 10 pixels to the left. The test does not write the record after this, so a
    // match with the camera's state must come from the scene's own recording.
    Drag({200.0f, 300.0f}, {-100.0f, 0.0f});
    pointers->Idle();
    EXPECT_EQ(TestStage::record, cc->MoveState());
    EXPECT_NEAR(TestStage::record.Move.x, cc->move().x, 1e-5f);
}

TEST_F(HedgehogSceneTest, LeavingTheSceneEndsLayoutModeAndForgetsTheScene) {
    TestStage* stage = BuildStage();
    EXPECT_EQ(HedgehogScene::LayoutStateBase::scene(), stage);
    HedgehogScene::layoutStatus =
        std::make_shared<HedgehogScene::LayoutStatus>(std::make_shared<HedgehogScene::LayoutStateBase>());
    EXPECT_FALSE(HedgehogScene::isLayoutMode()) << "not before the scene's next step enters the state";
    pointers->Idle();
    EXPECT_TRUE(HedgehogScene::isLayoutMode());
    stage->SetUiActive(false);

    engine::Object::Destroy(stage->gameObject());
    pointers->Idle();
    EXPECT_FALSE(HedgehogScene::isLayoutMode());
    EXPECT_EQ(HedgehogScene::layoutStatus, nullptr);
    // The pointer is static and would otherwise dangle once the stage is destroyed.
    EXPECT_EQ(HedgehogScene::LayoutStateBase::scene(), nullptr);
}

TEST_F(HedgehogSceneTest, TheBaseSceneFollowsTheRoomNumber) {
    // A negative number means the garden and zero is already a room, so 0 tests the boundary. The
    // fixture's TearDown puts -1 back.
    for (const auto& [room, scene] : std::vector<std::pair<int, std::string>>{{-1, "Garden"}, {0, "Room"}, {4, "Room"}}) {
        HedgehogScene::roomNumber = room;
        EXPECT_EQ(HedgehogScene::baseScene(), scene);
        EXPECT_EQ(HedgehogScene::isRoomScene(), room >= 0);
    }
}

}  // namespace
}  // namespace LocalApplication::stage_test
