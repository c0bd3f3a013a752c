/*
 * Checks what a place accepts, what it records and what it does with the goods standing on it,
 * using fakes for the goods and the real place and marker templates. Lay builds places from rows
 * whose partner numbers are indexes into the same list, and the tests then place, move, remake or
 * destroy goods on them. Each result is read from the place, from the save's record for that index
 * and, for planters, from a shared counter of how often one was emptied. The last test asks
 * markers the same question the places answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "game/core/PrefabId.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsPlacePrefab.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/IPlanter.h"
#include "game/garden/goods/PlaceMarker.h"
#include "game/garden/goods/PlaceMarkerPrefab.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/BuiltBundlesFixture.h"
#include "FakePlacedGoods.h"
#include "GoodsTables.h"

namespace LocalApplication::goodstest {
namespace {

// Goods rows by what the places look at: size (bit 0 wide, bit 1 tall),
// location (bit 0 wall, bit 1 floor, bit 2 table) and type (1, 2 planters).
constexpr int kSmallFloor = 1, kWideFloor = 2, kTallWall = 3, kWideTallWall = 4, kTableGoods = 5, kPlanter = 6;

// Row ids match the constants above. Size 3 sets both bits, so row 4 needs a right and an under
// partner at once, while row 6 is the only planter.
nlohmann::json Tables() {
    return nlohmann::json::parse(R"({
  "goods": [
    {"id": 1, "type": 0, "charaNum": 1, "size": 0, "location": 2, "gold": 10, "silver": -1},
    {"id": 2, "type": 0, "charaNum": 1, "size": 1, "location": 2, "gold": 10, "silver": -1},
    {"id": 3, "type": 0, "charaNum": 1, "size": 2, "location": 1, "gold": 10, "silver": -1},
    {"id": 4, "type": 0, "charaNum": 1, "size": 3, "location": 1, "gold": 10, "silver": -1},
    {"id": 5, "type": 0, "charaNum": 1, "size": 0, "location": 4, "gold": 10, "silver": -1},
    {"id": 6, "type": 1, "charaNum": 2, "size": 0, "location": 2, "gold": 10, "silver": -1}
  ]
})");
}

class GoodsPlaceTest : public testing_support::BuiltBundlesTest {
protected:
    // The tables are in place before the base sets up, and the fakes before any goods is made.
    void SetUp() override {
        ASSERT_TRUE(UseTables(Tables()));
        BuiltBundlesTest::SetUp();
        GoodsPlacePrefab::Register();
        PlaceMarkerPrefab::Register();
        engine::TemplateRegistry::Register(PrefabId::Goods, &MakeGoods<FakeGoods>);
        engine::TemplateRegistry::Register(PrefabId::Planter, &MakeGoods<FakePlanter>);
        // The counter is static and would otherwise carry over from the test before.
        FakePlanter::emptied = 0;
        const auto data = tempFolder_.Path() / "data";
        std::filesystem::create_directories(data);
        // The save works in the test's temporary folder, so runs neither share records nor leave
        // any behind.
        engine::Paths::SetPersistentDataPath(data);
        // A clock standing at a fixed moment keeps results independent of when the tests run.
        clock_ = std::make_shared<engine::ManualClock>(engine::DateTime(2024, 7, 1, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock_);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        parent_ = engine::GameObject::Create("Places")->transform();
    }
    // The base is torn down while the clock, the path and the tables are still set; only then are
    // they taken away.
    void TearDown() override {
        BuiltBundlesTest::TearDown();
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
        ResetTables();
    }

    // Places from the template, in row order, one world unit apart.
    std::vector<GoodsPlace*> Lay(const std::vector<GoodsPlaceData>& rows) {
        std::vector<GoodsPlace*> places;
        for (const GoodsPlaceData& row : rows) {
            engine::GameObject* go = Util::Instantiate(PrefabId::GoodsPlace, parent_);
            // A failed instantiation is kept as null, so the positions in the result still match
            // the row numbers that partners refer to.
            places.push_back(go ? go->GetComponent<GoodsPlace>() : nullptr);
            if (places.back()) places.back()->ChangePlaceData(row);
        }
        return places;
    }
    // A partner of -1 means none. All rows share the sorting order 100, from which the marker test
    // derives its own number.
    static GoodsPlaceData Row(float x, std::uint8_t type, int right = -1, int under = -1, bool planter = false) {
        return GoodsPlaceData{{x, 0.0f, 0.0f}, PlaceType(type), right, under, planter, 100};
    }
    static const IGoodsOds* Goods(int id) { return GoodsLists::GetGoodsData(id); }
    static SaveDataManager* save() { return SaveDataManager::Instance(); }

private:
    std::shared_ptr<engine::ManualClock> clock_;
    engine::Transform* parent_ = nullptr;
};

TEST_F(GoodsPlaceTest, TheTemplateIsATaggedTouchablePlace) {
    const auto places = Lay({Row(2.0f, PlaceType::Floor)});
    ASSERT_TRUE(places[0]);
    EXPECT_EQ(places[0]->gameObject()->tag(), GoodsPlace::kTag);
    EXPECT_TRUE(places[0]->collider);
    EXPECT_EQ(places[0]->position(), engine::Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(places[0]->SortingOrder(), 100);
}

TEST_F(GoodsPlaceTest, WhetherARowMayStandOnAnEmptyPlace) {
    struct Case {
        const char* what;
        GoodsPlaceData place;
        int goods;
        bool can;
    };
    // Most refusals differ from an accepted case in one property, which shows the property that
    // decides. The last one has an under partner but no right one, so goods of size 3 fail on the
    // wide half.
    const Case cases[] = {
        {"floor goods on a floor", Row(0, PlaceType::Floor), kSmallFloor, true},
        {"floor goods on a wall", Row(0, PlaceType::Wall), kSmallFloor, false},
        {"table goods on a table", Row(0, PlaceType::Table), kTableGoods, true},
        {"a place of no kind", Row(0, 7), kTableGoods, false},
        {"a planter where planters may not stand", Row(0, PlaceType::Floor), kPlanter, false},
        {"a planter where they may", Row(0, PlaceType::Floor, -1, -1, true), kPlanter, true},
        {"wide without a right partner", Row(0, PlaceType::Floor), kWideFloor, false},
        {"wide with its partner", Row(0, PlaceType::Floor, 1), kWideFloor, true},
        {"wide with a partner outside the places", Row(0, PlaceType::Floor, 9), kWideFloor, false},
        {"tall with its under partner", Row(0, PlaceType::Wall, -1, 1), kTallWall, true},
        {"tall with only a right partner", Row(0, PlaceType::Wall, 1), kTallWall, false},
        {"wide and tall needs both", Row(0, PlaceType::Wall, -1, 1), kWideTallWall, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second place has the same kind and becomes index 1, so partner 1 exists and suits
        // the goods, while partner 9 points at nothing.
        const auto places = Lay({c.place, Row(1, c.place.placeType.value)});
        EXPECT_EQ(places[0]->CanLocation(Goods(c.goods)), c.can);
        // The pair is removed and a frame run before the next case, so partner 1 there can only
        // mean its own second place.
        for (GoodsPlace* p : places) engine::Object::Destroy(p->gameObject());
        Frames(1);
    }
}

TEST_F(GoodsPlaceTest, AWideGoodsCoversItsRightPartnerAndMovesOntoIt) {
    // Three floors in a chain, 0 to 1 to 2, at x 0, 2 and 4. The goods first stands midway at (0 +
    // 2) / 2 = 1 and after the move at (2 + 4) / 2 = 3.
    const auto places = Lay({Row(0, PlaceType::Floor, 1), Row(2, PlaceType::Floor, 2), Row(4, PlaceType::Floor)});
    ASSERT_TRUE(places[0]->Location(Goods(kWideFloor)));
    IGoods* wide = places[0]->goods();
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->position(), engine::Vector3(1.0f, 0.0f, 0.0f));  // midway to the partner
    EXPECT_EQ(save()->GetPlaceGoods(0), kWideFloor);

    // goods() answers only at the place the goods stands on, placingGoods() also at the partner it
    // covers. A covered place is therefore not empty although it has no goods of its own.
    EXPECT_EQ(places[1]->goods(), nullptr);
    EXPECT_EQ(places[1]->placingGoods(), wide);
    EXPECT_FALSE(places[1]->isEmpty());
    // A new row is refused here while the covering goods itself is accepted below: its own cover
    // does not count against it.
    EXPECT_FALSE(places[1]->CanLocation(Goods(kSmallFloor)));
    // The goods itself may move one place on: its new partner is free.
    ASSERT_TRUE(places[1]->CanLocation(wide));
    ASSERT_TRUE(places[1]->Location(wide));
    // Moving clears the old record, so the save never holds the same goods at two places.
    EXPECT_EQ(save()->GetPlaceGoods(0), -1);
    EXPECT_EQ(save()->GetPlaceGoods(1), kWideFloor);
    EXPECT_EQ(wide->position(), engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(places[0]->isEmpty());
    // The cover moves along: place 2 is now the partner, and place 0 is free again.
    EXPECT_EQ(places[2]->placingGoods(), wide);

    // Dropped again where it stands: accepted, the record written again.
    EXPECT_TRUE(places[1]->Location(wide));
    EXPECT_EQ(save()->GetPlaceGoods(1), kWideFloor);
}

TEST_F(GoodsPlaceTest, AGoodsDestroyedElsewhereLeavesItsPlaceEmpty) {
    const auto places = Lay({Row(0, PlaceType::Floor)});
    ASSERT_TRUE(places[0]->Location(Goods(kSmallFloor)));
    // The goods is destroyed without telling the place, which must notice this by itself and not
    // keep a pointer to a dead object.
    engine::Object::Destroy(places[0]->goods()->gameObject());
    Frames(1);
    EXPECT_EQ(places[0]->goods(), nullptr);
    EXPECT_TRUE(places[0]->isEmpty());
}

TEST_F(GoodsPlaceTest, SetGoodsRemakesTheRecordedGoodsAndOnlyALayoutOutsideTheExpansionEmptiesPlanters) {
    const auto places = Lay({Row(0, PlaceType::Floor, -1, -1, true), Row(1, PlaceType::Floor), Row(2, PlaceType::Floor)});
    // Only the records are written, so any goods seen later must have been made by SetGoods from
    // the save.
    save()->SetPlaceGoods(0, Goods(kPlanter), false);
    save()->SetPlaceGoods(2, Goods(kSmallFloor), false);
    for (GoodsPlace* p : places) p->SetGoods(false);
    ASSERT_TRUE(places[0]->goods());
    EXPECT_TRUE(dynamic_cast<FakePlanter*>(places[0]->goods()));
    EXPECT_EQ(places[1]->goods(), nullptr);  // no record
    ASSERT_TRUE(places[2]->goods());
    EXPECT_FALSE(dynamic_cast<FakePlanter*>(places[2]->goods()));
    // The first pass found nothing standing, so there was no planter to empty.
    EXPECT_EQ(FakePlanter::emptied, 0);

    places[0]->SetGoods(true);  // the expansion: the planter keeps its plots
    EXPECT_EQ(FakePlanter::emptied, 0);
    // Remaking removes the planter that stood there, which empties it once; the new one takes its
    // place.
    places[0]->SetGoods(false);
    EXPECT_EQ(FakePlanter::emptied, 1);
    places[0]->DestroyGoods(false);
    EXPECT_EQ(FakePlanter::emptied, 2);
    // The place lets go of the goods at once, without waiting for a frame to finish the
    // destruction.
    EXPECT_EQ(places[0]->goods(), nullptr);
    // The save keeps every record.
    EXPECT_EQ(save()->GetPlaceGoods(0), kPlanter);
    EXPECT_EQ(save()->GetPlaceGoods(2), kSmallFloor);
}

// A goods moved on belongs to its new place: a layout pass, or a second
// call in the same frame, empties a moved planter once.
TEST_F(GoodsPlaceTest, OnlyThePlaceAGoodsStandsOnDestroysIt) {
    const auto places = Lay({Row(0, PlaceType::Floor, -1, -1, true), Row(1, PlaceType::Floor, -1, -1, true)});
    ASSERT_TRUE(places[0]->Location(Goods(kPlanter)));
    IGoods* planter = places[0]->goods();
    ASSERT_TRUE(places[1]->Location(planter));
    // Place 0 gave the planter up when it moved, so of the two calls only the one at place 1
    // empties it.
    for (GoodsPlace* p : places) p->DestroyGoods(false);
    // No frame has passed, so the destroyed object may still exist. The place must already have
    // let go of it, or the counter would reach 2.
    places[1]->DestroyGoods(false);
    EXPECT_EQ(FakePlanter::emptied, 1);
    Frames(1);
    EXPECT_EQ(places[1]->goods(), nullptr);
    // Destroying takes the object away but not the record, from which a later layout can make the
    // planter again.
    EXPECT_EQ(save()->GetPlaceGoods(1), kPlanter);
}

// A marker for wide goods stands midway when there is a partner, (0 + 2) / 2 = 1, and on the place
// itself when there is none, as at x 2. The sprite follows the kind of place, the width and
// whether the goods may stand.
TEST_F(GoodsPlaceTest, MarkersStandWhereTheGoodsWouldAndShowWhetherItMay) {
    const auto places = Lay({Row(0, PlaceType::Floor, 1), Row(2, PlaceType::Floor), Row(4, PlaceType::Table)});
    const struct {
        const char* what;
        int place;
        int goods;
        const char* sprite;
        bool enabled;
        engine::Vector3 at;
    } cases[] = {
        {"wide with its partner", 0, kWideFloor, "goods_ok_yuka2", true, {1, 0, 0}},
        {"wide without", 1, kWideFloor, "goods_ng_yuka_2", false, {2, 0, 0}},
        {"a planter where planters may not stand", 1, kPlanter, "goods_ng_yuka", false, {2, 0, 0}},
        {"small on a table", 2, kTableGoods, "goods_ok", true, {4, 0, 0}},
        {"floor goods on a table", 2, kSmallFloor, "goods_ng", false, {4, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = Util::Instantiate(PrefabId::PlaceMarker, nullptr);
        ASSERT_TRUE(go);
        auto* marker = go->GetComponent<PlaceMarker>();
        marker->SetMarker(places[static_cast<std::size_t>(c.place)], Goods(c.goods));
        ASSERT_TRUE(marker->sprite);
        EXPECT_EQ(marker->sprite->name(), c.sprite);
        EXPECT_EQ(marker->enabled(), c.enabled);
        EXPECT_EQ(go->transform()->position(), c.at);
        // One above the 100 that the rows give their places.
        EXPECT_EQ(marker->renderer->sortingOrder(), 101) << "over what stands at the place";
    }
    // A placed goods may stay where it stands, its partner included.
    ASSERT_TRUE(places[0]->Location(Goods(kWideFloor)));
    auto* marker = Util::Instantiate(PrefabId::PlaceMarker, nullptr)->GetComponent<PlaceMarker>();
    // Place 1 has no right partner, and a new wide goods was refused there above. The one already
    // covering it is accepted, so both places it occupies show as allowed.
    for (const int own : {0, 1}) {
        marker->SetMarker(places[static_cast<std::size_t>(own)], places[0]->goods());
        EXPECT_TRUE(marker->enabled()) << own;
    }
    // The exception holds only for its own places: a table still refuses floor goods.
    marker->SetMarker(places[2], places[0]->goods());
    EXPECT_FALSE(marker->enabled());
}

}  // namespace
}  // namespace LocalApplication::goodstest
