// The seed window: when a field's short tap opens it, which seeds it lists
// during and after the opening tutorial, and how it gives the scene back
// when it closes by its back button or by a picked seed.
#include <gtest/gtest.h>

#include <ostream>

#include "FieldWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Unmask.h"
#include "game/core/CameraUtil.h"
#include "game/creatures/SeedWindow.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"

namespace LocalApplication::fieldtest {
namespace {

// Keeps the order of the list, so comparing ids checks the sorting as well as the contents, and a
// failure prints plain numbers.
std::vector<int> Ids(const std::vector<const SeedOds*>& seeds) {
    std::vector<int> ids;
    for (const SeedOds* seed : seeds) ids.push_back(seed->Id());
    return ids;
}

class SeedWindowTest : public FieldWorld {
protected:
    static CameraController* Camera() { return CameraUtil::GetCameraComponent<CameraController>(); }
    // A scene UI that is missing counts as not shown, the same as one that is switched off.
    bool SceneUiShown() const { return stage->sceneUi && stage->sceneUi->activeSelf(); }
    // The window's back button: the one showing the back sprite.
    static engine::GameObject* BackButton(engine::GameObject* panel) {
        // Buttons are told apart by sprite name, and one without an image or a sprite is skipped.
        // If none matches the result is null, so callers should check it before tapping.
        for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true)) {
            auto* image = button->GetComponent<engine::Image>();
            if (image && image->sprite() && image->sprite()->name() == SeedWindow::BackSprite) return button->gameObject();
        }
        return nullptr;
    }
};

// One starting state and whether a tap may open the window. The first row is the idle state, and
// each later row changes a single condition, so a failing row names the rule that broke. A carried
// id of -1 means no seed in hand.
struct OpenCase {
    const char* what;
    bool sown;
    bool occupied;
    bool otherWindow;
    int carried;
    bool picking;
    bool room;
    bool opens;
};
std::ostream& operator<<(std::ostream& os, const OpenCase& c) { return os << c.what; }

class SeedWindowOpenTest : public SeedWindowTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(SeedWindowOpenTest, OpensOnlyForAnEmptyFieldWhileNothingElseIsGoingOn) {
    const OpenCase& c = GetParam();
    Field* other = MakeField(1);
    // MakeField(1) hands back the second field, which serves as the owner of the other window; the
    // field that gets tapped is the first child, matching index 0 in the save and seat calls
    // below.
    Field* field = fields->transform()->GetChild(0)->gameObject()->GetComponent<Field>();
    ASSERT_NE(field, nullptr);
    if (c.sown) Save()->AddSeed(0, 1000, TimeSpan::FromHours(1.0), false);
    if (c.occupied) Seat(0, 0);
    if (c.otherWindow) Field::currentField = other;
    Field::seedId = c.carried;
    GardenScene::CharaSelecting = c.picking;
    if (c.room) HedgehogScene::roomNumber = 0;
    field->OnShortTouch();
    // Compared with the tapped field rather than with null, because in the other-window case
    // currentField is rightly set, only to a different field.
    EXPECT_EQ(Field::currentField.get() == field, c.opens);
    // These are statics that outlive the test object, so they go back to their idle values for the
    // next case. The check above is an EXPECT, so this is reached even when it fails.
    GardenScene::CharaSelecting = false;
    HedgehogScene::roomNumber = -1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeedWindowOpenTest,
    ::testing::Values(OpenCase{"an empty field", false, false, false, -1, false, false, true},
                      OpenCase{"a sown field", true, false, false, -1, false, false, false},
                      OpenCase{"an occupied field", false, true, false, -1, false, false, false},
                      OpenCase{"another window is open", false, false, true, -1, false, false, false},
                      OpenCase{"a seed is carried", false, false, false, 1, false, false, false},
                      OpenCase{"a creature is being picked", false, false, false, -1, true, false, false},
                      OpenCase{"a room", false, false, false, -1, false, true, false}));

TEST_F(SeedWindowTest, AfterTheTutorialItListsSeedsWithAPriceToo) {
    const SeedOds* medium = SeedOds::GetData(SeedOds::MediumSeedId);
    ASSERT_NE(medium, nullptr);
    // One medium seed is held, so the list without priced seeds has something to show beside the
    // free one.
    Save()->SetItem(medium->ItemId(), 1, false);
    std::vector<int> priced;
    // The expected list is built from the same master data with the same comparer, so new seeds do
    // not break the test while the order is still checked. The medium seed gets in even without a
    // price, because it is held.
    for (const SeedOds* seed : SeedOds::GetDataList(nullptr, &SeedOds::SeedComparer)) {
        if (seed->IsDefault() || seed->Gold() > 0 || seed->Silver() > 0 || seed == medium) priced.push_back(seed->Id());
    }
    EXPECT_EQ(Ids(SeedWindow::SeedList(false, false)), (std::vector<int>{0, SeedOds::MediumSeedId}));
    EXPECT_EQ(Ids(SeedWindow::SeedList(true, false)), priced);
    for (const SeedOds* seed : SeedWindow::SeedList(true, true)) EXPECT_TRUE(seed->EnableEvent()) << seed->Id();
}

TEST_F(SeedWindowTest, TheBackButtonClosesItAndGivesTheSceneBack) {
    Field* field = MakeField();
    engine::GameObject* panel = SeedWindow::Open(field);
    ASSERT_NE(panel, nullptr);
    Frame();
    EXPECT_FALSE(SceneUiShown());
    EXPECT_FALSE(Camera()->enabled());
    EXPECT_NE(panel->GetComponentInChildren<engine::Toggle>(true), nullptr) << "the event toggle";
    engine::GameObject* back = BackButton(panel);
    ASSERT_NE(back, nullptr);
    // The close is seen through the same three things that opening changed: the current field, the
    // scene UI and the camera control.
    Tap(back);
    Frames(2);
    EXPECT_EQ(Field::currentField.get(), nullptr);
    EXPECT_TRUE(SceneUiShown());
    EXPECT_TRUE(Camera()->enabled());
}

TEST_F(SeedWindowTest, APickedSeedClosesItAtOnceAndLeavesTheSceneToTheCell) {
    Field* field = MakeField();
    engine::Ref<engine::GameObject> panel = SeedWindow::Open(field);
    Frame();
    // Stands in for a cell taking up the free seed. The window notices the carried id in its own
    // frame, so a single Frame must be enough to close it.
    Field::seedId = 0;
    Frame();
    EXPECT_EQ(panel.get(), nullptr);
    EXPECT_EQ(Field::currentField.get(), nullptr);
    // Even with the seed put down again and two more frames run, the scene stays hidden: unlike
    // the back button, this way of closing hands nothing back.
    Field::seedId = -1;
    Frames(2);
    EXPECT_FALSE(SceneUiShown()) << "the cell brings it back after sowing";
    EXPECT_FALSE(Camera()->enabled());
}

class SeedWindowTutorialTest : public SeedWindowTest {
protected:
    // Set in the constructor because googletest builds the fixture before it calls SetUp, so the
    // value is in place when the base world is set up.
    SeedWindowTutorialTest() { finishTutorial = false; }
};

TEST_F(SeedWindowTutorialTest, DuringTheTutorialItHasNoToggleAndKeepsTheCameraOffUnderTheSpotlight) {
    // An Unmask in the scene stands for the spotlight and must exist before the window closes. The
    // back button then returns the scene UI as usual but leaves the camera control off.
    engine::GameObject* spot = engine::GameObject::Create("Spotlight");
    spot->AddComponent<engine::Unmask>();
    Field* field = MakeField();
    engine::GameObject* panel = SeedWindow::Open(field);
    ASSERT_NE(panel, nullptr);
    Frame();
    EXPECT_EQ(panel->GetComponentInChildren<engine::Toggle>(true), nullptr);
    Tap(BackButton(panel));
    Frames(2);
    EXPECT_EQ(Field::currentField.get(), nullptr);
    EXPECT_TRUE(SceneUiShown());
    EXPECT_FALSE(Camera()->enabled());
}

}  // namespace
}  // namespace LocalApplication::fieldtest
