// Seed cells on the stage with scripted touches: what a cell shows for the
// free seed, a held seed and a missing one, a tap that sows the open field,
// a drag that sows the fields the finger reaches until the seeds run out,
// the view panning at the screen's edges, and the buy and Sunday replies.
#include <gtest/gtest.h>

#include <ostream>

#include "FieldWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CameraUtil.h"
#include "game/creatures/SeedContent.h"
#include "game/creatures/SeedContentPrefab.h"
#include "game/creatures/SeedWindow.h"
#include "game/data/master/SeedOds.h"

namespace LocalApplication::fieldtest {
namespace {

constexpr int kSmallSeed = 1;
constexpr int kSpringSeed = 3;  // out of season in December
constexpr int kWinterSeed = 6;  // in season in December

// Each test gets the cell template registered once the base world is up, and the name is handed an
// empty template before the base tears down, so a test cannot lean on what an earlier one
// registered.
class SeedContentTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        SeedContentPrefab::Register();
    }
    void TearDown() override {
        engine::TemplateRegistry::Register(SeedContentPrefab::kName, {});
        FieldWorld::TearDown();
    }

    // The save counts items, not seeds, so the seed id is first turned into its item id through
    // the master data. That row must exist, since the pointer is used without a check.
    static void Hold(int seedId, int count) { Save()->SetItem(SeedOds::GetData(seedId)->ItemId(), count, false); }
    // The window as a short tap opens it, inside a frame (its pages lay
    // their cells out in that frame).
    static engine::GameObject* OpenWindow(Field* field) {
        engine::GameObject* panel = nullptr;
        // The lambda writes into the local by reference, so the panel is known only after InFrame
        // has run it; returning it from here relies on that happening before InFrame comes back.
        InFrame([&] { panel = SeedWindow::Open(field); });
        return panel;
    }
    // The open window's cell of that seed; null when it is not listed.
    static SeedContent* Cell(engine::GameObject* panel, int seedId) {
        // The search takes in inactive children too, so a cell that belongs to a hidden part of
        // the window is passed over by the activeInHierarchy check; otherwise a test could tap
        // something that is not on screen.
        for (SeedContent* cell : panel->GetComponentsInChildren<SeedContent>(true)) {
            if (cell->SeedId() == seedId && cell->gameObject()->activeInHierarchy()) return cell;
        }
        return nullptr;
    }
    // A cell bound to a seed, on its own.
    static SeedContent* Bound(int seedId) {
        engine::GameObject* go = SeedContentPrefab::Create(Util::GetSafeArea()->transform());
        auto* cell = go->GetComponent<SeedContent>();
        // Init gives the cell its seed and its look; callers read the text, tint and badge
        // straight afterwards without running a frame.
        cell->Init(SeedOds::GetData(seedId));
        return cell;
    }
    static std::string Shown(const SeedContent* cell) { return cell->text->text(); }
    // An untinted image has a red of 1.0, so anything below 0.9 counts as greyed. The exact tint
    // can change without breaking the tests as long as it stays clearly darker.
    static bool Grey(const SeedContent* cell) { return cell->image->color().r < 0.9f; }
    static bool Badge(const SeedContent* cell) { return cell->buyIcon->activeSelf(); }
    static Vector2 Point(const engine::GameObject* go) { return ScreenCenter(go); }
    static Vector2 FieldPoint(const Field* field) {
        // Projected through the main camera at the moment of the call, so a point kept from before
        // the view moved would no longer lie on the field.
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(field->transform()->position());
        return {p.x, p.y};
    }
};

TEST_F(SeedContentTest, CountsReadAsTimesAGroupedNumberOrInfinity) {
    // INT32_MIN is the marker for an unlimited count and must not be printed as a number, while 0
    // is an ordinary count.
    EXPECT_EQ(SeedContent::CountText(INT32_MIN), "× ∞");
    EXPECT_EQ(SeedContent::CountText(0), "× 0");
    EXPECT_EQ(SeedContent::CountText(1234), "× 1,234");
}

// One row of the look table. The held count goes into the save before the cell is bound, and the
// last three fields are what the cell must then show.
struct LookCase {
    const char* what;
    int seedId;
    int held;
    bool sunday;
    std::string text;
    bool grey;
    bool badge;
};
std::ostream& operator<<(std::ostream& os, const LookCase& c) { return os << c.what; }

class SeedContentLookTest : public SeedContentTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(SeedContentLookTest, ShowsTheCountTintAndBadge) {
    const LookCase& c = GetParam();
    // From Thursday 03:00 to Sunday noon.
    if (c.sunday) clock->Advance(TimeSpan::FromHours(81.0));
    if (c.held > 0) Hold(c.seedId, c.held);
    SeedContent* cell = Bound(c.seedId);
    EXPECT_EQ(Shown(cell), c.text);
    EXPECT_EQ(Grey(cell), c.grey);
    EXPECT_EQ(Badge(cell), c.badge);
}

// The two out-of-season rows differ only in the day: both are grey at zero, but the badge appears
// only on the Sunday. The in-season row shows that a weekday is enough for the badge there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeedContentLookTest,
    ::testing::Values(LookCase{"the free seed", 0, 0, false, "× ∞", false, false},
                      LookCase{"a held seed", kSmallSeed, 3, false, "× 3", false, false},
                      LookCase{"a missing seed in season", kWinterSeed, 0, false, "× 0", true, true},
                      LookCase{"a missing seed out of season on a weekday", kSpringSeed, 0, false, "× 0", true, false},
                      LookCase{"a missing seed out of season on a Sunday", kSpringSeed, 0, true, "× 0", true, true}));

TEST_F(SeedContentTest, ATapOnTheFreeSeedSowsTheOpenFieldAndGivesTheSceneBack) {
    Field* field = MakeField();
    // A Ref reads as null once its object is destroyed, so the closed window can be checked below,
    // where a raw pointer would dangle.
    engine::Ref<engine::GameObject> panel = OpenWindow(field);
    ASSERT_TRUE(panel);
    Frames(2);
    SeedContent* cell = Cell(panel.get(), 0);
    ASSERT_NE(cell, nullptr);
    Tap(cell->image->gameObject());
    Frames(2);
    // A sown field stores 1000 plus the seed id, so the free seed 0 gives 1000; an empty field
    // reads -1.
    EXPECT_EQ(Save()->GetSeed(0), 1000);
    EXPECT_EQ(Field::seedId, -1);
    EXPECT_FALSE(panel);
    EXPECT_EQ(Field::currentField.get(), nullptr);
    EXPECT_TRUE(stage->sceneUi->activeSelf());
    EXPECT_TRUE(CameraUtil::GetCameraComponent<CameraController>()->enabled());
}

TEST_F(SeedContentTest, WhileTheTutorialTeachesSowingOnlyItsSeedsCellSows) {
    // Set before the window opens, so that the free seed's cell is already disabled by the time it
    // is tapped.
    SeedContent::tutorialSeedId = kSmallSeed;
    Hold(kSmallSeed, 2);
    Field* field = MakeField();
    engine::Ref<engine::GameObject> panel = OpenWindow(field);
    Frames(2);
    SeedContent* free = Cell(panel.get(), 0);
    SeedContent* taught = Cell(panel.get(), kSmallSeed);
    ASSERT_NE(free, nullptr);
    ASSERT_NE(taught, nullptr);
    EXPECT_FALSE(free->enabled());
    Tap(free->image->gameObject());
    Frames(2);
    EXPECT_EQ(Save()->GetSeed(0), -1);
    EXPECT_TRUE(panel) << "a disabled cell leaves the window open";
    Tap(taught->image->gameObject());
    Frames(2);
    EXPECT_EQ(Save()->GetSeed(0), 1000 + kSmallSeed);
}

TEST_F(SeedContentTest, ADraggedSeedSowsTheFieldsItReachesUntilItRunsOut) {
    MakeField(3);
    std::vector<Field*> row;
    // The children stand in field order, so row[i] is the field whose state GetSeed(i) reports.
    for (int i = 0; i < 4; ++i) row.push_back(fields->transform()->GetChild(i)->gameObject()->GetComponent<Field>());
    // One seed for three fields on the finger's path: the first takes it and the other two must
    // stay at -1.
    Hold(kSmallSeed, 1);
    engine::Ref<engine::GameObject> panel = OpenWindow(row[3]);
    Frames(2);
    SeedContent* cell = Cell(panel.get(), kSmallSeed);
    ASSERT_NE(cell, nullptr);
    // The icon is watched apart from its cell because it has to outlive the window: the panel
    // closes as the drag starts, yet the icon stays until the finger lifts.
    engine::Ref<engine::Image> icon = cell->image.get();
    const Vector2 start = Point(cell->image->gameObject());

    pointers->Down(start);
    pointers->Move(start + Vector2{0.0f, 120.0f});
    EXPECT_EQ(Field::seedId, kSmallSeed) << "sliding out of the cell lifts the seed";
    Frame();
    EXPECT_FALSE(panel) << "the window closes for the drag";
    // The loop runs no frame of its own, so the sowing has to come from the moves themselves. The
    // second move, one pixel on, keeps the finger over the same field.
    for (int i = 0; i < 3; ++i) {
        pointers->Move(FieldPoint(row[i]));
        pointers->Move(FieldPoint(row[i]) + Vector2{1.0f, 0.0f});
    }
    EXPECT_EQ(Save()->GetSeed(0), 1000 + kSmallSeed);
    EXPECT_EQ(Save()->GetSeed(1), -1);
    EXPECT_EQ(Save()->GetSeed(2), -1);
    EXPECT_EQ(Save()->GetSeed(3), -1) << "the open field is not sown by the press";
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "the icon goes once the seeds run out";
    // Lifting the finger ends the carry even with no seeds left: the carried id returns to -1 and
    // the hidden icon is destroyed.
    pointers->Up(FieldPoint(row[2]));
    Frame();
    EXPECT_EQ(Field::seedId, -1);
    EXPECT_FALSE(icon);
}

TEST_F(SeedContentTest, ATapOnAMissingSeedOffersToBuyItOrTellsOfSundays) {
    std::vector<int> offered;
    // Stands in for the shop's dialogue: it notes which seed was offered and reports five bought
    // at once, so the cell goes from 0 to 5 within the click. The cast to a reference throws if
    // the row is not a seed.
    MenuHooks::checkBuy = [&offered](const IShopOds& row, std::function<void(int)> bought) {
        offered.push_back(dynamic_cast<const SeedOds&>(row).Id());
        bought(5);
    };
    SeedContent* winter = Bound(kWinterSeed);
    winter->Click();
    EXPECT_EQ(offered, std::vector<int>{kWinterSeed});
    EXPECT_EQ(Shown(winter), "× 5");
    EXPECT_EQ(Field::seedId, -1) << "buying sows nothing";

    // The clock has not been moved, so it is still Thursday. No second offer may be recorded, and
    // a notice panel opens in its place.
    SeedContent* spring = Bound(kSpringSeed);
    spring->Click();
    Frame();
    EXPECT_EQ(offered.size(), 1u) << "out of season on a weekday";
    EXPECT_NE(engine::GameObject::FindWithTag("UiPanel"), nullptr) << "the Sunday notice";
}

TEST_F(SeedContentTest, AFingerNearAnEdgePansTheViewAndPinsTheIcon) {
    struct Case {
        Vector2 touch;
        Vector2 step;
        Vector2 point;
    };
    const Vector2 screen{375.0f, 667.0f};
    // The bands are a tenth of the width and a twentieth of the height: 375 gives 37.5 and 337.5,
    // 667 gives 33.35 and 633.65. A touch at x 10 pans left and pins the icon at 37.5, leaving y
    // alone; the last row lies inside all bands, so nothing moves.
    const Case cases[] = {
        {{10.0f, 300.0f}, {-0.3f, 0.0f}, {37.5f, 300.0f}},
        {{370.0f, 300.0f}, {0.3f, 0.0f}, {337.5f, 300.0f}},
        {{200.0f, 660.0f}, {0.0f, 0.3f}, {200.0f, 633.65f}},
        {{200.0f, 5.0f}, {0.0f, -0.3f}, {200.0f, 33.35f}},
        {{200.0f, 300.0f}, {0.0f, 0.0f}, {200.0f, 300.0f}},
    };
    for (const Case& c : cases) {
        const SeedContent::EdgePan pan = SeedContent::EdgePanAt(c.touch, screen);
        EXPECT_NEAR(pan.step.x, c.step.x, 1e-5f);
        EXPECT_NEAR(pan.step.y, c.step.y, 1e-5f);
        EXPECT_NEAR(pan.point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(pan.point.y, c.point.y, 1e-3f);
    }
}

}  // namespace
}  // namespace LocalApplication::fieldtest
