/*
 * Drives the cells of the goods list on a small stage and checks what a tap or a drag leaves in
 * the save, on the cell and at the places. Each test lays places, adds goods to the save, builds a
 * cell, and then either calls its selection directly or moves a simulated finger. Results are read
 * from the place records, the cell's count text, the dialogs and the drag leftovers: markers, the
 * carried copy and switched-off colliders. The dragging flag is static, so the fixture clears it
 * before and after each test.
 */
#include "game/garden/goods/GoodsContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Localizable.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/data/master/GoodsLists.h"
#include "game/garden/goods/GoodsContentPrefab.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/GoodsPlacePrefab.h"
#include "game/garden/goods/PlaceMarker.h"
#include "game/garden/goods/PlaceMarkerPrefab.h"
#include "game/garden/stage/StageWorld.h"
#include "FakePlacedGoods.h"
#include "GoodsTables.h"

namespace LocalApplication::goodstest {
namespace {

using engine::Vector2;
using engine::Vector3;

// Goods by what the cells look at: location (1 wall, 2 floor, 4 table),
// planter type and room, and the two wide event goods, which are food.
constexpr int kFloorGoods = 1, kWallGoods = 2, kTableGoods = 3, kPlanterOfTwo = 4, kPlanterOfThree = 5,
              kPlanterOfOne = 6;
// The event table numbers its rows 1 and 2, as the goods table does. The tests ask for them by
// these larger ids, which keeps them apart from floor and wall goods.
constexpr int kMarshmallow = 10001, kCake = 10002;

// The planters differ in charaNum (2, 3 and 1), which the planter limit adds up. Both event goods
// have size 1, so each needs a place with a free right partner.
nlohmann::json Tables() {
    return nlohmann::json::parse(R"({
  "goods": [
    {"id": 1, "type": 0, "charaNum": 1, "size": 0, "location": 2, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 2, "type": 0, "charaNum": 1, "size": 0, "location": 1, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 3, "type": 0, "charaNum": 1, "size": 0, "location": 5, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 4, "type": 1, "charaNum": 2, "size": 0, "location": 2, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 5, "type": 2, "charaNum": 3, "size": 0, "location": 2, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 6, "type": 1, "charaNum": 1, "size": 0, "location": 2, "gold": 10, "silver": -1, "maxValue": 99}
  ],
  "eventGoods": [
    {"id": 1, "size": 1, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 2, "size": 1, "gold": 10, "silver": -1, "maxValue": 99}
  ]
})");
}

class GoodsContentTest : public stage_test::StageWorld {
protected:
    // The tables go in before the base sets up, and the templates are registered before any place
    // or cell is instantiated from them.
    void SetUp() override {
        ASSERT_TRUE(UseTables(Tables()));
        StageWorld::SetUp();
        GoodsPlacePrefab::Register();
        PlaceMarkerPrefab::Register();
        GoodsContentPrefab::Register();
        // Both prefab names lead to the same fake, so ordinary and event goods behave alike once
        // they stand. Planters get a fake of their own.
        for (const char* name : {PrefabId::Goods, PrefabId::EventGoods}) {
            engine::TemplateRegistry::Register(name, &MakeGoods<FakeGoods>);
        }
        engine::TemplateRegistry::Register(PrefabId::Planter, &MakeGoods<FakePlanter>);
        BuildStage();
        GoodsContent::isDragging = false;
    }
    void TearDown() override {
        GoodsContent::isDragging = false;
        StageWorld::TearDown();
        ResetTables();
    }

    // Floor places along the front of the stage, each the right partner of
    // the one before, planters allowed; then one of each kind given.
    std::vector<GoodsPlace*> Lay(int floors, std::vector<std::uint8_t> others = {}) {
        // Places are created in index order, and that index is the place id the tests read back
        // from the save. Lay(3, {Table}) gives floors 0 to 2 at x -4, -2 and 0, then the table as
        // place 3 at x 2.
        engine::Transform* parent = engine::GameObject::Create("Places")->transform();
        std::vector<GoodsPlace*> places;
        const int count = floors + static_cast<int>(others.size());
        for (int i = 0; i < count; ++i) {
            const bool floor = i < floors;
            // The right partner is the next index, except for the last floor, which gets -1. A
            // wide goods therefore cannot start there.
            GoodsPlaceData row{{-4.0f + 2.0f * i, 0.0f, 0.0f},
                               PlaceType(floor ? PlaceType::Floor : others[static_cast<std::size_t>(i - floors)]),
                               floor && i + 1 < floors ? i + 1 : -1, -1, true, 100};
            auto* place = Util::Instantiate(PrefabId::GoodsPlace, parent)->GetComponent<GoodsPlace>();
            place->ChangePlaceData(row);
            places.push_back(place);
        }
        Frame();
        return places;
    }
    // A cell of the row low on the screen, as the list shows it.
    GoodsContent* Cell(int goodsId, Vector2 at = {200.0f, 150.0f}) {
        // With both anchors at the parent's lower left corner, the anchored position is a plain
        // offset from that corner.
        engine::GameObject* go = Util::Instantiate(PrefabId::GoodsContent, Util::GetSafeArea()->transform()->GetChild(0));
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetAnchoredPosition(at);
        auto* cell = go->GetComponent<GoodsContent>();
        cell->Init(GoodsLists::GetGoodsData(goodsId));
        Frame();
        return cell;
    }
    // The save counts items by item id, so the goods id is first turned into its row.
    static void Own(int goodsId, int count) {
        Save()->AddItem(GoodsLists::GetGoodsData(goodsId)->ItemId(), count, false);
    }
    // Sets the flag a press would have set and selects at once, without pointer events. No frame
    // passes, so callers run one before they look for a dialog.
    static void TapCell(GoodsContent* cell) {
        cell->pointing = true;
        cell->Select();
    }
    // The text of the newest dialog; empty without one.
    static std::string DialogText() {
        // The last panel found is taken as the newest, and the texts under it are joined, so a
        // message is found whichever child holds it.
        const auto panels = engine::GameObject::FindGameObjectsWithTag("UiPanel");
        if (panels.empty()) return {};
        std::string shown;
        for (engine::Text* t : panels.back()->GetComponentsInChildren<engine::Text>()) shown += t->text();
        return shown;
    }
    // The expected text goes through the same localization as the shown one, so the check does not
    // depend on the language.
    static bool Says(const char* source) {
        return DialogText().find(Localizable::SetLocalize(source)->text()) != std::string::npos;
    }
    // Destroyed panels are gone only after a frame. Without it the next DialogText could still
    // read the old message.
    void CloseDialogs() {
        for (engine::GameObject* panel : engine::GameObject::FindGameObjectsWithTag("UiPanel")) {
            engine::Object::Destroy(panel);
        }
        Frame();
    }
    static std::string Count(const GoodsContent* cell) { return cell->countText->text(); }
    static int Placed(int goodsId) { return Save()->GetGoodsCount(goodsId); }
    // The finger from the cell up to a place, held there, then lifted.
    void DragTo(GoodsContent* cell, const GoodsPlace* place, Vector2 inset = {}) {
        // The inset shifts only the starting point; the finger still ends on the place.
        const Vector2 from = ScreenCenter(cell->gameObject()) + inset;
        const Vector2 to = OnScreen(place->gameObject());
        pointers->Down(from);
        // Eight even steps, so the cell sees a gradual movement and can tell a drag from a slide.
        // One jump to the target would skip that decision.
        for (int i = 1; i <= 8; ++i) pointers->Move(from + (to - from) * (i / 8.0f));
        // The frames before the lift let the drag catch up with the finger; those after it let the
        // drop and the clean-up finish.
        pointers->Idle(2);
        pointers->Up(to);
        pointers->Idle(2);
    }
};

TEST_F(GoodsContentTest, CountsAreOwnedLessPlacedInThisGardenAndACrossWhereNoPlaceTakesTheGoods) {
    // Three floors and a table: nothing here has the wall bit alone, so goods at location 1 find
    // no place. Location 5 is 1 + 4, and its table bit matches place 3.
    Lay(3, {PlaceType::Table});
    Own(kFloorGoods, 2);
    Own(kWallGoods, 1);
    Own(kTableGoods, 1);
    GoodsContent* wall = Cell(kWallGoods);
    EXPECT_FALSE(wall->canPlace);
    EXPECT_EQ(Count(wall), "×");
    EXPECT_EQ(wall->countText->fontSize(), GoodsContent::kCrossFontSize);
    TapCell(wall);
    Frame();
    EXPECT_TRUE(Says(GoodsContent::kCannotPlaceText));
    EXPECT_EQ(Placed(kWallGoods), 0);
    // The refusal must be gone before the floor goods are tapped, because the later check expects
    // no dialog text at all.
    CloseDialogs();
    // Wall or table goods: the table place takes it.
    EXPECT_TRUE(Cell(kTableGoods)->canPlace);

    GoodsContent* floor = Cell(kFloorGoods);
    EXPECT_EQ(Count(floor), "2");
    EXPECT_EQ(floor->countText->fontSize(), GoodsContent::kCountFontSize);
    // Two owned and three taps: the count goes 2, 1, 0, and the third tap must neither place nor
    // complain.
    for (int i = 0; i < 3; ++i) TapCell(floor);
    EXPECT_EQ(Placed(kFloorGoods), 2) << "no third of two owned";
    EXPECT_EQ(Count(floor), "0");
    EXPECT_EQ(Save()->GetPlaceGoods(0), kFloorGoods) << "the free places in place-id order";
    EXPECT_EQ(Save()->GetPlaceGoods(1), kFloorGoods);
    EXPECT_EQ(DialogText(), "") << "running out says nothing";

    // Each garden counts its own.
    Save()->SetBackground(1, false);
    // The new garden has no placed goods, so the count is 2 - 0 again although both still stand in
    // the first garden.
    floor->Refresh();
    EXPECT_EQ(Count(floor), "2");
}

// The limit adds up the creatures of all planters, not the planters. Before the expansion 2 + 1 =
// 3 is refused and 1 + 1 = 2 accepted; after it 2 + 3 = 5 is accepted and 2 + 1 + 3 = 6 refused.
TEST_F(GoodsContentTest, PlantersHoldTwoCreaturesBeforeTheExpansionAndFiveAfter) {
    const struct {
        bool expanded;
        std::vector<int> placed;
        int next;
        bool refused;
    } cases[] = {
        {false, {kPlanterOfTwo}, kPlanterOfOne, true},
        {false, {kPlanterOfOne}, kPlanterOfOne, false},
        {true, {kPlanterOfTwo}, kPlanterOfThree, false},
        {true, {kPlanterOfTwo, kPlanterOfOne}, kPlanterOfThree, true},
    };
    auto places = Lay(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expanded << " next " << c.next);
        Save()->SetProgressFlag(0, c.expanded, false);
        for (std::size_t i = 0; i < c.placed.size(); ++i) {
            // The earlier planters are written straight into the save, so setting up a case never
            // meets the limit itself.
            Save()->SetPlaceGoods(static_cast<int>(i), GoodsLists::GetGoodsData(c.placed[i]), false);
        }
        // Owned counts carry over between cases. The second case needs this: one planter of one is
        // already placed, and the one added by the first case makes two, so one is left to tap in.
        Own(c.next, 1);
        GoodsContent* cell = Cell(c.next);
        TapCell(cell);
        Frame();
        EXPECT_EQ(Says(GoodsContent::kMaxPlanterText), c.refused);
        // The planter tapped may be of a kind already placed, so those are counted in. In the
        // second case that is 1 + 1 = 2.
        EXPECT_EQ(Placed(c.next), (c.refused ? 0 : 1) + static_cast<int>(std::count(c.placed.begin(), c.placed.end(), c.next)));
        CloseDialogs();
        // Record and standing goods are cleared separately, since destroying the goods leaves the
        // record. The same four places serve the next case.
        for (int i = 0; i < 4; ++i) Save()->RemovePlaceGoods(i, false);
        for (GoodsPlace* p : places) p->DestroyGoods(true);
        engine::Object::Destroy(cell->gameObject());
        Frame();
    }
}

// Both foods are wide. The marshmallow on place 0 also covers place 1, so the cake's first fitting
// place is 2, with 3 as its partner; hence four floors.
TEST_F(GoodsContentTest, FoodGoesOutOnceAKindADayByDragAsByTap) {
    auto places = Lay(4);
    Own(kMarshmallow, 2);
    Own(kCake, 1);
    GoodsContent* marshmallow = Cell(kMarshmallow);
    DragTo(marshmallow, places[0]);
    EXPECT_EQ(Save()->GetPlaceGoods(0), kMarshmallow);
    EXPECT_TRUE(Save()->IsSettedMarshmallow());
    EXPECT_FALSE(Save()->IsSettedCakeMFlag());
    EXPECT_FALSE(GoodsContent::isDragging);

    TapCell(marshmallow);
    Frame();
    EXPECT_TRUE(Says(GoodsContent::kFoodText));
    // Two are owned and places are free, so only the rule for food can have stopped the second
    // one.
    EXPECT_EQ(Placed(kMarshmallow), 1);
    CloseDialogs();
    // The cake is a kind of its own.
    TapCell(Cell(kCake));
    EXPECT_EQ(Save()->GetPlaceGoods(2), kCake);
    EXPECT_TRUE(Save()->IsSettedCakeMFlag());
}

TEST_F(GoodsContentTest, ADragMarksFreePlacesAndDropsOnlyOnAFreeOne) {
    auto places = Lay(3);
    Own(kFloorGoods, 3);
    // Placing goes through the place itself, which also writes the record. That is why the cell
    // starts at 3 - 1 = 2.
    ASSERT_TRUE(places[1]->Location(GoodsLists::GetGoodsData(kFloorGoods)));
    auto* standing = dynamic_cast<FakeGoods*>(places[1]->goods());
    ASSERT_NE(standing, nullptr);
    // Switched on by hand, so the test can see the drag turn it off and the drop turn it on again.
    standing->colliderOn = true;
    GoodsContent* cell = Cell(kFloorGoods);
    ASSERT_EQ(Count(cell), "2");

    // Held over the taken place: two markers, the goods out of the ray's way.
    const Vector2 from = ScreenCenter(cell->gameObject());
    const Vector2 over = OnScreen(places[1]->gameObject());
    pointers->Down(from);
    for (int i = 1; i <= 8; ++i) pointers->Move(from + (over - from) * (i / 8.0f));
    pointers->Idle(2);
    EXPECT_TRUE(GoodsContent::isDragging);
    int markers = 0;
    // Only enabled markers count as free places. Places 0 and 2 are free and 1 is taken, which
    // makes two.
    for (PlaceMarker* m : engine::Object::FindObjectsOfType<PlaceMarker>()) markers += m->enabled() ? 1 : 0;
    EXPECT_EQ(markers, 2);
    EXPECT_FALSE(standing->colliderOn);
    pointers->Up(over);
    pointers->Idle(2);

    EXPECT_EQ(Placed(kFloorGoods), 1) << "nothing dropped on a taken place";
    EXPECT_EQ(Count(cell), "2");
    EXPECT_TRUE(standing->colliderOn);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<PlaceMarker>().empty());
    EXPECT_EQ(engine::GameObject::Find("GoodsCopy"), nullptr);
    EXPECT_FALSE(GoodsContent::isDragging);

    // The same cell must be able to start again after a failed drop, and this time the count falls
    // to 3 - 2 = 1.
    DragTo(cell, places[2]);
    EXPECT_EQ(Save()->GetPlaceGoods(2), kFloorGoods);
    EXPECT_EQ(Count(cell), "1");
}

// The list goes (layout mode ends) while the finger still carries a goods.
TEST_F(GoodsContentTest, ACellDestroyedMidDragPutsTheStageBack) {
    auto places = Lay(2);
    Own(kFloorGoods, 2);
    ASSERT_TRUE(places[1]->Location(GoodsLists::GetGoodsData(kFloorGoods)));
    auto* standing = dynamic_cast<FakeGoods*>(places[1]->goods());
    standing->colliderOn = true;
    GoodsContent* cell = Cell(kFloorGoods);
    const Vector2 from = ScreenCenter(cell->gameObject());
    const Vector2 over = OnScreen(places[0]->gameObject());
    pointers->Down(from);
    for (int i = 1; i <= 6; ++i) pointers->Move(from + (over - from) * (i / 6.0f));
    ASSERT_TRUE(GoodsContent::isDragging);
    // The cell goes without ever receiving the lift, so its destruction has to undo the drag:
    // flag, collider, markers and copy.
    engine::Object::Destroy(cell->gameObject());
    pointers->Idle(2);
    EXPECT_FALSE(GoodsContent::isDragging);
    EXPECT_TRUE(standing->colliderOn);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<PlaceMarker>().empty());
    EXPECT_EQ(engine::GameObject::Find("GoodsCopy"), nullptr);
    // Lifting over a free place afterwards must place nothing; -1 is the record of an empty place.
    pointers->Up(over);
    pointers->Idle(2);
    EXPECT_EQ(Save()->GetPlaceGoods(0), -1);
}

TEST_F(GoodsContentTest, ASidewaysSlideLeavesTheGestureToTheList) {
    Lay(2);
    Own(kFloorGoods, 1);
    GoodsContent* cell = Cell(kFloorGoods);
    const Vector2 from = ScreenCenter(cell->gameObject());
    pointers->Down(from);
    // Six steps of 15 units, all sideways. This gives the gesture to the list before the finger
    // ever moves up.
    for (int i = 1; i <= 6; ++i) pointers->Move(from + Vector2{15.0f * i, 0.0f});
    EXPECT_FALSE(cell->pointing) << "the list follows the finger";
    // Turning upwards now would look like a drag if only the latest direction counted. The earlier
    // decision has to hold until the finger lifts.
    pointers->Move(from + Vector2{90.0f, 200.0f});
    pointers->Idle(2);
    EXPECT_FALSE(GoodsContent::isDragging);
    EXPECT_EQ(engine::GameObject::Find("GoodsCopy"), nullptr);
    pointers->Up(from + Vector2{90.0f, 200.0f});
    pointers->Idle(2);
    EXPECT_EQ(Placed(kFloorGoods), 0);
}

TEST_F(GoodsContentTest, TheCarriedCopyStaysUnderTheFingerWithAnInset) {
    Lay(2);
    Own(kFloorGoods, 1);
    // The safe area is set before the cell is made and no longer starts at the screen's corner, so
    // a screen position used directly as a local one would show the copy shifted.
    UseSafeArea({20.0f, 30.0f, 335.0f, 600.0f});
    GoodsContent* cell = Cell(kFloorGoods);
    const Vector2 from = ScreenCenter(cell->gameObject());
    const Vector2 to = from + Vector2{40.0f, 180.0f};
    pointers->Down(from);
    for (int i = 1; i <= 6; ++i) pointers->Move(from + (to - from) * (i / 6.0f));
    pointers->Idle(1);
    engine::GameObject* copy = engine::GameObject::Find("GoodsCopy");
    ASSERT_NE(copy, nullptr);
    // Brings the layout up to date before the copy is measured; otherwise its corners could belong
    // to an earlier position.
    engine::Canvas::ForceUpdateCanvases();
    const Vector2 shown = ScreenCenter(copy);
    EXPECT_NEAR(shown.x, to.x, 0.5f);
    EXPECT_NEAR(shown.y, to.y, 0.5f);
    pointers->Up(to);
    pointers->Idle(2);
}

}  // namespace
}  // namespace LocalApplication::goodstest
