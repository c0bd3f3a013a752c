/*
 * Tests the lists from which backgrounds, garden parts and room parts are chosen. SetUp serves
 * small tables in which family, sale and ownership differ from row to row; the tests then change
 * the save and read the lists again. A list object holds only its key and works out its rows when
 * asked, so the same object shows a new purchase or another background in use. What a parts list
 * shows thus depends on the tables and on the save together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/master/BackgroundOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/data/master/MasterTablesFixture.h"
#include "game/garden/layout/BackgroundList.h"
#include "game/garden/layout/GardenPartsList.h"
#include "game/garden/layout/RoomBackgroundState.h"
#include "game/garden/layout/RoomPartsList.h"
#include "game/garden/stage/StageWorld.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// The additional fields are merged last and may replace the defaults; without them the row is one
// sold for 10 gold.
json Row(int id, json more = json::object()) {
    json row = {{"id", id}, {"gold", 10}, {"silver", -1}};
    row.update(more);
    return row;
}
// Sets gold after the merge, so the row has a price of -1 in both currencies whatever the
// additional fields say.
json Default(int id, json more = json::object()) {
    json row = Row(id, std::move(more));
    row["gold"] = -1;
    return row;
}

// Keeps the order of the list, so comparisons with the result check the order as well as the
// content.
std::vector<int> Ids(const IBackgroundList& list) {
    std::vector<int> ids;
    for (const IBackgroundOds* row : list.list()) ids.push_back(row->Id());
    return ids;
}
std::string Name(const std::optional<SpriteName>& sprite) { return sprite ? sprite->name : "(none)"; }

// Fixture that replaces the master tables on top of the stage world. Its TearDown puts back the
// asset source and the environment before the stage goes, as both are global.
class BackgroundListsTest : public stage_test::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        // Families: garden backgrounds 1 and 2 share family 1; 3 is sold
        // only during an event that is not running. Walls 1000 (family 1)
        // and 1001 (family 2), each with floors of its own.
        json backgrounds = json::array({
            Default(0, {{"partsKind", 0}}), Row(1, {{"partsKind", 1}}), Row(2, {{"partsKind", 1}}),
            Row(3, {{"partsKind", 2}, {"eventId", 5}}), Default(1000, {{"partsKind", 1}}),
            Row(1001, {{"partsKind", 2}}), Row(1002, {{"partsKind", 2}}), Default(2000, {{"partsKind", 1}}),
            Row(2001, {{"partsKind", 1}}), Default(2002, {{"partsKind", 2}}),
        });
        // Family 1's edges: a default row, then a set with its two single
        // parts; a fence and another family's edge that never show.
        json gardenParts = json::array({
            Default(1000, {{"partsType", 1}, {"group", 1}}),
            Row(1001, {{"partsType", 1}, {"group", 2}, {"isPartsSet", true}}),
            Row(1002, {{"partsType", 1}, {"group", 2}}), Row(1003, {{"partsType", 1}, {"group", 2}}),
            Row(1004, {{"partsType", 0}, {"group", 3}}), Row(2001, {{"partsType", 1}, {"group", 4}}),
        });
        // Room family 1 has part types 3 and 0, first met in that order.
        json roomParts = json::array({
            Row(10001, {{"partsType", 3}}), Default(10002, {{"partsType", 0}}), Row(10003, {{"partsType", 3}}),
            Row(20001, {{"partsType", 5}}),
        });
        // Event 5 is given without any dates, which is what keeps background 3 off sale.
        Testing::ServeTables({{"eventDates", json::array({{{"id", 5}}})},
                              {"backgrounds", backgrounds},
                              {"gardenParts", gardenParts},
                              {"roomParts", roomParts}});
    }
    void TearDown() override {
        MasterAssetSource::ResetAssetSource();
        MasterEnvironment::Reset();
        StageWorld::TearDown();
    }
};

TEST_F(BackgroundListsTest, BackgroundsListTheFirstOfEachFamilyOnSaleOrObtained) {
    const BackgroundList garden(BackgroundOds::BgGarden);
    EXPECT_EQ(Ids(garden), (std::vector<int>{0, 1})) << "2 shares 1's family; 3 is off sale";
    Save()->AddItem(BackgroundOds::GetData(3)->ItemId(), 1, false);
    // The list made before the item was added already shows it, since the rows are not stored in
    // the list. The event still isn't running: ownership alone brings row 3 in.
    EXPECT_EQ(Ids(garden), (std::vector<int>{0, 1, 3})) << "obtained once, listed for good";
    EXPECT_EQ(Ids(BackgroundList(BackgroundOds::BgRoomWall)), (std::vector<int>{1000, 1001}));
    EXPECT_FALSE(garden.icon());
    EXPECT_FALSE(garden.subIcon());
}

// Garden part rows have no family field, so the family must come from the id: 1000 to 1004 belong
// to family 1 and 2001 to family 2. Row 1004 is missing from the list because its type is 0, not
// 1.
TEST_F(BackgroundListsTest, ASetIsListedOnlyWhileNoneOfItsPartsIsOwned) {
    Save()->SetBackground(1, false);
    const GardenPartsList edges(1);
    EXPECT_EQ(Ids(edges), (std::vector<int>{1000, 1001, 1002, 1003}));
    EXPECT_EQ(Name(edges.icon()), "garden_parts_1000") << "the family's default while none is in use";
    EXPECT_EQ(Name(edges.subIcon()), "garden_partslist_02");

    Save()->AddItem(GardenPartsOds::GetData(1002)->ItemId(), 1, false);
    // Owning 1002 removes only the set, 1001. The owned part and its sibling 1003 stay listed.
    EXPECT_EQ(Ids(edges), (std::vector<int>{1000, 1002, 1003}));
    Save()->SetParts(1, 1003, false);
    EXPECT_EQ(Name(edges.icon()), "garden_parts_1003");

    Save()->SetBackground(0, false);
    // Background 0 is of family 0, for which the table has no parts, so the list made earlier is
    // now empty.
    EXPECT_TRUE(Ids(edges).empty()) << "the lists follow the background in use";
    // The number in the tab picture is the part type plus one: type 0 gives 01 and type 1 gives
    // 02.
    EXPECT_EQ(Name(GardenPartsList(0).subIcon()), "garden_partslist_01");
}

TEST_F(BackgroundListsTest, TheRoomsPartsTabFollowsTheWallsFamilyInTableOrder) {
    HedgehogScene::roomNumber = 0;
    std::vector<int> keys;
    for (const auto& list : RoomBackgroundState::PartsTabLists()) keys.push_back(list->key());
    // Wall and floor come first with keys of their own. Then each part type appears once, in the
    // order in which the table first names it: rows 3, 0, 3 give 3, 0 and are not sorted.
    EXPECT_EQ(keys, (std::vector<int>{RoomPartsList::TypeBackgroundWall, RoomPartsList::TypeBackgroundFloor, 3, 0}));

    struct Case {
        int type;
        std::vector<int> ids;
        const IItemOds* iconRow;  // the default row; none for type 3
        const char* subIcon;
    };
    const Case family1[] = {
        {RoomPartsList::TypeBackgroundWall, {1000}, BackgroundOds::GetData(1000), "room_partslist_01_wall"},
        {RoomPartsList::TypeBackgroundFloor, {2000, 2001}, BackgroundOds::GetData(2000), "room_partslist_01_floor"},
        {3, {10001, 10003}, nullptr, "room_partslist_01_03"},
        {0, {10002}, RoomPartsOds::GetData(10002), "room_partslist_01_00"},
    };
    for (const Case& c : family1) {
        SCOPED_TRACE(c.type);
        const RoomPartsList list(c.type);
        EXPECT_EQ(Ids(list), c.ids);
        EXPECT_EQ(Name(list.subIcon()), c.subIcon);
        // Type 3 has no default row and nothing in use, so it has no icon at all, while the other
        // three fall back on their default row.
        EXPECT_EQ(list.icon(), c.iconRow ? c.iconRow->ItemIcon() : std::nullopt);
    }
    Save()->SetRoomBackground(0, 0, 2001, false);
    EXPECT_EQ(RoomPartsList(RoomPartsList::TypeBackgroundFloor).icon(), BackgroundOds::GetData(2001)->ItemIcon())
        << "the floor in use";

    // Wall 1002 is of family 2, so the whole tab changes: the walls become 1001 and 1002, and the
    // only part type left is 5, from row 20001.
    Save()->SetRoomBackground(0, 1, 1002, false);
    EXPECT_EQ(Ids(RoomPartsList(RoomPartsList::TypeBackgroundWall)), (std::vector<int>{1001, 1002}));
    keys.clear();
    for (const auto& list : RoomBackgroundState::PartsTabLists()) keys.push_back(list->key());
    EXPECT_EQ(keys, (std::vector<int>{RoomPartsList::TypeBackgroundWall, RoomPartsList::TypeBackgroundFloor, 5}));
}

// The wall's picture is named after its kind, so 1001 with kind 2 gives "room_2", while a floor
// shows its own item icon.
TEST_F(BackgroundListsTest, RoomCellsShowTheirKindAndMatchTheWallInUseByKind) {
    const BackgroundOds& wall = *BackgroundOds::GetData(1001);
    const BackgroundOds& floor = *BackgroundOds::GetData(2002);
    EXPECT_EQ(Name(RoomBackgroundState::RoomIcon(wall)), "room_2");
    EXPECT_EQ(RoomBackgroundState::RoomIcon(floor), floor.ItemIcon());
    EXPECT_TRUE(RoomBackgroundState::RoomComparer(wall, 1002)) << "another wall of the same kind";
    EXPECT_FALSE(RoomBackgroundState::RoomComparer(wall, 1000));
    EXPECT_FALSE(RoomBackgroundState::RoomComparer(wall, 1500)) << "no such row";
    // The garden part has the same number as wall 1001 but comes from another table, so equal ids
    // alone must not count as a match.
    EXPECT_FALSE(RoomBackgroundState::RoomComparer(*GardenPartsOds::GetData(1001), 1001)) << "not a background";
}

TEST_F(BackgroundListsTest, ListsAreEqualByClassAndKey) {
    EXPECT_EQ(BackgroundList(1), BackgroundList(1));
    EXPECT_FALSE(BackgroundList(1) == BackgroundList(2));
    EXPECT_FALSE(BackgroundList(1) == GardenPartsList(1)) << "same key, another class";
    // Two separate but equal lists must give the same hash, or a hashed container would treat them
    // as different.
    EXPECT_EQ(RoomPartsList(-2).Hash(), RoomPartsList(-2).Hash());
}

}  // namespace
}  // namespace LocalApplication
