// The operation modes on the stage: what a mode hides and locks while it
// runs and gives back when it ends, one mode at a time, the icon and the
// edge scroll under a scripted finger, the carrying mode's band and markers,
// and the watering can.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/RenderDevice.h"
#include "game/creatures/Cutting.h"
#include "game/creatures/Holding.h"
#include "game/creatures/Skinship.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/ItemData.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/SafeAreaResize.h"
#include "game/core/CameraUtil.h"
#include "OperateWorld.h"

namespace LocalApplication::operatetest {
namespace {

using ProgressId = SaveDataManager::ProgressId;

class CharaOperateTest : public OperateWorld {};

TEST_F(CharaOperateTest, TheEdgeScrollPansOnlyNearTheEdges) {
    struct Case {
        float x, y;  // fractions of the screen
        Vector2 step;
    };
    // On a 375 by 667 screen the first row is a finger at (18.75, 333.5), which pans left by 0.3.
    // The axes are judged separately, so the corner row at (0.02, 0.99) pans on both at once.
    const Case cases[] = {
        {0.05f, 0.5f, {-0.3f, 0.0f}}, {0.95f, 0.5f, {0.3f, 0.0f}},  {0.5f, 0.97f, {0.0f, 0.25f}},
        {0.5f, 0.05f, {0.0f, -0.25f}}, {0.5f, 0.5f, {0.0f, 0.0f}},  {0.02f, 0.99f, {-0.3f, 0.25f}},
        {0.1f, 0.08f, {0.0f, 0.0f}},  // the bands' own borders do not scroll
    };
    const Vector2 screen(375.0f, 667.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const Vector2 step = CharaOperate::ScrollStep({c.x * screen.x, c.y * screen.y}, screen);
        EXPECT_FLOAT_EQ(step.x, c.step.x);
        EXPECT_FLOAT_EQ(step.y, c.step.y);
    }
}

// Ends a cutting mode with its back button; true when the camera came back.
bool CameraBackAfterTheBackButton(OperateWorld& world, stage_test::TestStage* stage,
                                  const std::function<void(const engine::GameObject*)>& tap, int& ended) {
    CameraController* cc = CameraUtil::GetCameraComponent<CameraController>();
    if (!cc) return false;
    // Switched on explicitly, so that finding it off below proves the mode did it, whatever state
    // the stage started with.
    cc->SetEnabled(true);
    // The callback keeps a reference to the caller's counter, which therefore has to outlive the
    // mode.
    Cutting::Create(OperateWorld::TargetAt({0.0f, 0.0f, 0.0f}), [&ended] { ++ended; });
    testsupport::HeadlessWorld::Frames(1);
    EXPECT_NE(CharaOperate::operating(), nullptr);
    EXPECT_FALSE(cc->enabled());
    EXPECT_FALSE(stage->sceneUi->activeSelf());
    // The helper returns a value, and the framework's fatal assertions work only in functions
    // returning void. Hence the null checks and early returns beside the non-fatal ones.
    engine::GameObject* back = CharaOperate::operating() ? CharaOperate::operating()->backButton() : nullptr;
    EXPECT_NE(back, nullptr);
    if (!back) return false;
    tap(back);
    testsupport::HeadlessWorld::Frames(2);
    (void)world;
    return cc->enabled();
}

TEST_F(CharaOperateTest, AModeLocksTheCameraAndHidesTheMenuUntilItsBackButton) {
    int ended = 0;
    EXPECT_TRUE(CameraBackAfterTheBackButton(*this, stage, [this](const engine::GameObject* go) { Tap(go); }, ended));
    EXPECT_EQ(CharaOperate::operating(), nullptr);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(stage->sceneUi->activeSelf());
    EXPECT_EQ(engine::GameObject::Find("OperateBack"), nullptr);
    // Ending again does nothing.
    CharaOperate::FinishOperate();
    // The callback must not run a second time when no mode is left to end.
    EXPECT_EQ(ended, 1);
}

class CharaOperateInTutorialTest : public OperateWorld {
public:
    // Set in the constructor because the framework calls SetUp after it, so the flag is in place
    // before the stage is prepared.
    CharaOperateInTutorialTest() { finishTutorial = false; }
};

TEST_F(CharaOperateInTutorialTest, TheCameraStaysLockedAfterAModeDuringTheOpeningLesson) {
    int ended = 0;
    EXPECT_FALSE(CameraBackAfterTheBackButton(*this, stage, [this](const engine::GameObject* go) { Tap(go); }, ended));
    // A false result alone could also come from a missing camera controller or back button. One
    // finished mode rules both out and shows that the camera was left locked on purpose.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(stage->sceneUi->activeSelf());
}

#ifdef NDEBUG
TEST_F(CharaOperateTest, ASecondModeEndsTheFirstInReleaseBuilds) {
    int firstEnded = 0;
    Cutting::Create(TargetAt({}), [&firstEnded] { ++firstEnded; });
    Frame();
    // No frame runs between this call and the next check, so the first mode has to be ended,
    // callback included, inside the creation of the second.
    CharaOperate* second = Skinship::Create(TargetAt({}), nullptr);
    EXPECT_EQ(firstEnded, 1);
    EXPECT_EQ(CharaOperate::operating(), second);
    // The first one's screen objects went with it: one back button is left.
    Frames(2);
    int backs = 0;
    for (PressButton* button : engine::Object::FindObjectsOfType<PressButton>(true)) {
        if (button->gameObject()->name() == "OperateBack") ++backs;
    }
    EXPECT_EQ(backs, 1);
}
#else
TEST_F(CharaOperateTest, ASecondModeIsACallersFaultInDebugBuilds) {
    Cutting::Create(TargetAt({}), nullptr);
    // The statement runs in a child process, so its death leaves this process and its first mode
    // untouched. The text must match part of what the child prints to its error output.
    EXPECT_DEATH(Skinship::Create(TargetAt({}), nullptr), "already running");
}
#endif

TEST_F(CharaOperateTest, TheIconWaitsAboveTheCreatureThenFollowsTheFingerAboveTheLowerLimit) {
    NormalChara* target = TargetAt({1.0f, 0.0f, 0.0f});
    Holding::Create(target, nullptr);
    Frames(2);
    CharaOperate* mode = CharaOperate::operating();
    ASSERT_NE(mode->icon(), nullptr);
    // Before any touch the icon's place is derived from the creature: its screen position plus 150
    // upward.
    const Vector2 above = UIUtil::WorldPos2ScreenPos(target->transform()->position()) + Vector2(0.0f, 150.0f);
    EXPECT_NEAR(mode->iconPosition().x, above.x, 0.01f);
    EXPECT_NEAR(mode->iconPosition().y, above.y, 0.01f);

    // From the lower left corner of the safe area, in its units: a finger at
    // the bottom keeps the icon at a tenth of the screen (carrying).
    const float scale = Util::GetSafeArea()->transform()->lossyScale().x;
    pointers->Down({200.0f, 300.0f});
    pointers->Move({100.0f, 10.0f});
    // The finger is given in pixels and the icon in safe-area units, hence the division by the
    // scale. The finger's height of 10 is raised to 66.7, a tenth of the 667 screen, while its x
    // passes through unchanged.
    EXPECT_NEAR(mode->iconPosition().x, 100.0f / scale, 0.5f);
    EXPECT_NEAR(mode->iconPosition().y, 66.7f / scale, 0.5f);
    pointers->Up({100.0f, 10.0f});
}

TEST_F(CharaOperateTest, AFingerHeldAtTheLeftEdgePansTheCameraEveryFrame) {
    CameraController* cc = CameraUtil::GetCameraComponent<CameraController>();
    cc->SetGroundWidth(22.0f);
    Frame();
    Skinship::Create(TargetAt({}), nullptr);
    Frames(2);
    // Read after the mode has been running for two frames, so that only the finger's own panning
    // is measured.
    const float start = cc->move().x;
    pointers->Down({0.05f * 375.0f, 0.5f * 667.0f});
    pointers->Idle(3);
    // A step a frame, from the frame the finger went down.
    EXPECT_NEAR(cc->move().x, start - 4 * 0.3f, 1e-4f);
    const float held = cc->move().x;
    // A finger still down but in the middle must stop the pan; the two idle frames would reveal
    // any step that went on.
    pointers->Move({0.5f * 375.0f, 0.5f * 667.0f});
    pointers->Idle(2);
    EXPECT_FLOAT_EQ(cc->move().x, held);
    pointers->Up({0.5f * 375.0f, 0.5f * 667.0f});
}

TEST_F(CharaOperateTest, TheIconHidesWhileAStrokedCreatureReactsUnderALiftedFinger) {
    NormalChara* a = TargetAt({});
    NormalChara* b = TargetAt({});
    Skinship::Create(a, nullptr);
    Frames(2);
    // The tap leaves the finger lifted, which is the state the hiding rule applies to, and the
    // icon is still visible afterwards.
    pointers->Tap({200.0f, 300.0f});
    CharaOperate* mode = CharaOperate::operating();
    engine::GameObject* icon = mode->icon()->gameObject();
    EXPECT_TRUE(icon->activeSelf());
    mode->SetCaressingChara(a);
    mode->SetCaressingChara(b);
    Frame();
    EXPECT_FALSE(icon->activeSelf());
    mode->UnsetCaressingChara(a);
    Frame();
    // One creature has finished but the other still reacts. The mode must therefore keep track of
    // the creatures one by one; a plain on/off flag would bring the icon back too early.
    EXPECT_FALSE(icon->activeSelf());
    mode->UnsetCaressingChara(b);
    EXPECT_FALSE(mode->hasCaressingCharas());
    Frame();
    EXPECT_TRUE(icon->activeSelf());
}

TEST_F(CharaOperateTest, TheCarryingBandDependsOnTheStageAndTheCreature) {
    const auto own = Save()->EntryChara(1, 0, false);
    struct Case {
        const char* name;
        int room;
        bool expanded;
        bool gift;
        bool band;
        bool canMove;
    };
    // In the garden, room -1, the band needs the expansion flag; in a room it appears without it.
    // The visitor gets the band but no area to move into, so band and movement are checked
    // separately.
    const Case cases[] = {
        {"garden before expanding", -1, false, false, false, false},
        {"garden, own creature", -1, true, false, true, true},
        {"garden, the wandering visitor", -1, true, true, true, false},
        {"room", 0, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HedgehogScene::roomNumber = c.room;
        Save()->SetProgressFlag(ProgressId::ExpandGarden, c.expanded, false);
        // Both values are captured by copy because the hook is stored beyond this statement. It
        // names the carried creature as the visitor in the gift row and nobody in the others.
        SaveDataManager::freeChara = [own, gift = c.gift] { return gift ? own : nullptr; };
        NormalChara* target = TargetAt({});
        target->hash = own;
        auto* mode = Holding::Create(target, nullptr);
        mode->Hold(target);
        Frame();
        EXPECT_EQ(mode->areaObject() != nullptr, c.band);
        // NaN stands for "cannot be moved", and since NaN compares unequal even to itself, it has
        // to be tested with isnan.
        EXPECT_EQ(!std::isnan(mode->moveArea()), c.canMove);
        // No safe-area inset: the band is its own height.
        if (c.canMove) EXPECT_FLOAT_EQ(mode->moveArea(), Holding::BandHeight);
        if (c.band) EXPECT_FALSE(Active(stage->cameraButton));
        mode->EndHold();
        // Ending the hold lets go of the creature but not of the mode, which needs its own
        // FinishOperate before the next row can create another.
        EXPECT_EQ(mode->holdingChara(), nullptr);
        Frame();
        CharaOperate::FinishOperate();
        Frame();
    }
    // Cleared because the static hook would otherwise reach later tests.
    SaveDataManager::freeChara = nullptr;
}

TEST_F(CharaOperateTest, MarkersSayWhereTheCarriedCreatureMayGo) {
    const auto own = Save()->EntryChara(1, 0, false);
    TestField* empty = AddField(0, {-2.0f, 0.0f, 0.0f});
    Save()->AddField(0, false);
    Save()->AddField(1, false);
    // Place 1 gets an occupant of another kind, leaving place 0 as the only free one. That is why
    // a single marker is expected below.
    Save()->SetChara(1, Save()->EntryChara(2, 0, false), false);
    AddField(1, {2.0f, 0.0f, 0.0f});
    NormalChara* target = TargetAt({});
    target->hash = own;

    // Without the goods' template there is no marker at all.
    auto* mode = Holding::Create(target, nullptr);
    mode->Hold(target);
    ASSERT_NE(mode->markers(), nullptr);
    EXPECT_TRUE(mode->markers()->empty());
    mode->EndHold();

    // The template has to be there before Hold, which is when the markers are made; the same mode
    // then gives a different result on its second hold.
    UseMarkers();
    mode->Hold(target);
    ASSERT_EQ(mode->markers()->size(), 1u);
    const auto& marker = mode->markers()->at(empty);
    ASSERT_TRUE(marker);
    // This points into the marker's component, so it may be read only while the marker exists,
    // that is, before EndHold.
    auto* calls = &marker->GetComponent<TestMarker>()->calls;
    // A creature without flower objects is refused everywhere.
    EXPECT_EQ(*calls, std::vector<std::string>{"ng"});
    // The first argument is the place being left and the second the one being entered. Entering
    // from nowhere adds "over", and leaving to nowhere adds "off".
    mode->SetOverlap(nullptr, empty);
    mode->SetOverlap(empty, nullptr);
    EXPECT_EQ(*calls, (std::vector<std::string>{"ng", "over", "off"}));
    EXPECT_EQ(marker->transform()->position(), empty->fieldPosition());

    // The marker variable is a reference into the mode's map, which EndHold drops. This separate
    // handle stays valid to ask and turns false once the object is destroyed.
    const engine::Ref<engine::GameObject> kept = marker;
    mode->EndHold();
    Frame();
    EXPECT_FALSE(kept);
    EXPECT_EQ(mode->markers(), nullptr);
}

TEST_F(CharaOperateTest, EndingACarryWhileADialogIsOpenGivesTheUiBackAfterIt) {
    // With the garden expanded and no visitor set, this hold has a band, so its removal can be
    // checked below.
    Save()->SetProgressFlag(ProgressId::ExpandGarden, true, false);
    const auto own = Save()->EntryChara(1, 0, false);
    NormalChara* target = TargetAt({});
    target->hash = own;
    auto* mode = Holding::Create(target, nullptr);
    mode->Hold(target);
    Frame();
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText("test", false);
    engine::GameObject* shown = dialog->Show();
    Frame();

    // With a dialog open the finish is split: the band goes at once, but the mode stays registered
    // and the stage UI stays hidden until the dialog is gone.
    CharaOperate::FinishOperate();
    Frame();
    EXPECT_EQ(mode->areaObject(), nullptr);
    EXPECT_NE(CharaOperate::operating(), nullptr);
    EXPECT_FALSE(Active(stage->sceneUi));

    engine::Object::Destroy(shown);
    Frame();
    // The mode is still there one frame after the dialog's removal and has to be gone after two
    // more, so callers cannot count on an immediate end.
    EXPECT_NE(CharaOperate::operating(), nullptr);
    Frames(2);
    EXPECT_EQ(CharaOperate::operating(), nullptr);
    EXPECT_TRUE(Active(stage->sceneUi));
}

TEST_F(CharaOperateTest, TheWateringToolIsTheRowAtTheOwnedCountClampedToTheLast) {
    std::vector<const ItemOds*> tools;
    for (const ItemOds& row : ItemOds::Table()) {
        if (row.ItemType() == ItemOds::TypeSprinkler) tools.push_back(&row);
    }
    ASSERT_FALSE(tools.empty());
    // The tools are grades of one item: the first row's id is the one whose owned count selects
    // the row.
    const int item = tools.front()->ItemId();
    for (int owned : {0, 1, 2, 50}) {
        SCOPED_TRACE(owned);
        // Written as a forged save would hold it, past the store's own cap.
        Save()->SetItem(item, 0, false);
        for (const auto& held : Save()->Data()->Item) {
            if (held && held->ItemId == item) held->Count = owned;
        }
        // The chosen tool is cached, so without this reset later counts would still get the answer
        // found for the first.
        Watering::ResetSprinklerCache();
        // With three tools, for example, counts 0, 1 and 2 select rows 0, 1 and 2, and 50 is held
        // at row 2. The check for an empty table above keeps the subtraction from wrapping around.
        const std::size_t expected = std::min<std::size_t>(static_cast<std::size_t>(owned), tools.size() - 1);
        EXPECT_EQ(Watering::Sprinkler(), tools[expected]);
    }
}

TEST_F(CharaOperateTest, TheCanFollowsTheToolGradeAndTheZoom) {
    EXPECT_STREQ(Watering::CanAnimation(0), "じょうろ");
    EXPECT_STREQ(Watering::CanAnimation(1), "じょうろ銀");
    EXPECT_STREQ(Watering::CanAnimation(2), "じょうろ金");
    // The spout's offset grows with the can, and with the screen.
    const Vector2 small = Watering::TouchOffset(0.5f, {460.0f, 640.0f});
    // Scale and width both double while the height stays at 640. The x offset depends on both and
    // grows fourfold, from -35 to -140; the y offset follows the scale alone here and doubles,
    // from -55 to -110.
    const Vector2 large = Watering::TouchOffset(1.0f, {920.0f, 640.0f});
    EXPECT_FLOAT_EQ(small.x, -35.0f);
    EXPECT_FLOAT_EQ(small.y, -55.0f);
    EXPECT_FLOAT_EQ(large.x, -140.0f);
    EXPECT_FLOAT_EQ(large.y, -110.0f);
}

TEST_F(CharaOperateTest, WateringWarnsOnceAboutTheDayAndAboutAClockTurnedBack) {
    struct Case {
        const char* name;
        bool guidanceSeen;
        int lastSaveFromNowSeconds;
        bool guidance;
        bool rollback;
    };
    // The seconds are added to the current time: -60 is a save made a minute ago, and 3600 one
    // dated an hour ahead, as when the clock was set back. Equality already counts as turned back.
    const Case cases[] = {
        {"first watering", false, -60, true, false},
        {"guidance ticked off", true, -60, false, false},
        {"clock turned back", true, 3600, false, true},
        {"clock exactly at the last save", true, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records pile up across rows, so they are emptied before each mode is created.
        guidance.clear();
        rollbackWarnings = 0;
        Save()->SetProgressFlag(Watering::GuidanceFlag, c.guidanceSeen, false);
        Save()->SetLastSaveTime(TimeUtil::GetCurrentTime() + engine::TimeSpan::FromSeconds(c.lastSaveFromNowSeconds),
                                false);
        Watering::Create(TargetAt({}), nullptr);
        // Checked without running a frame: the warnings have to come from Create itself.
        EXPECT_EQ(!guidance.empty(), c.guidance);
        if (c.guidance) EXPECT_EQ(guidance.front(), std::string(Watering::kGuidanceText) + "#1");
        EXPECT_EQ(rollbackWarnings, c.rollback ? 1 : 0);
        EXPECT_NE(TouchManager::Instance().touchOffset, Vector2::zero());
        CharaOperate::FinishOperate();
        // The offset lives on a shared instance, so a mode that left it set would shift every
        // later touch, even outside watering.
        EXPECT_EQ(TouchManager::Instance().touchOffset, Vector2::zero());
        Frame();
    }
}

}  // namespace
}  // namespace LocalApplication::operatetest
