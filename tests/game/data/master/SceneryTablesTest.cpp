// Scenery rows (backgrounds, garden parts, room parts) and tutorial pages:
// what their ids, prices and events mean.
#include <gtest/gtest.h>

#include "MasterTablesFixture.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using Testing::ServeTables;
using nlohmann::json;

// Only the id and the two prices are set. A negative price means that the row has no price in that
// currency, whereas 0 still counts as a price.
json Priced(int id, int gold, int silver) { return {{"id", id}, {"gold", gold}, {"silver", silver}}; }

class SceneryTablesTest : public Testing::MasterTablesTest {
protected:
    // The prices cover each combination the default rule must tell apart, and the garden parts run
    // through partsType 0 to 3 and -1. The room part's id is written as 3 * 10000 + 12 because its
    // kind is read back from the id.
    void SetUp() override {
        json backgrounds = json::array({Priced(0, 30, -1), Priced(1, 0, 50), Priced(7, -1, -1), Priced(1000, -1, -1),
                                        Priced(1001, -1, 1200)});
        json gardenParts = json::array({{{"id", 12}, {"partsType", 0}},
                                        {{"id", 1100}, {"partsType", 1}},
                                        {{"id", 1200}, {"partsType", 2}},
                                        {{"id", 1300}, {"partsType", 3}},
                                        {{"id", 1400}, {"partsType", -1}}});
        json roomParts = json::array({{{"id", 3 * 10000 + 12}, {"partsType", 4}, {"order", 7}}});
        ServeTables({{"backgrounds", backgrounds}, {"gardenParts", gardenParts}, {"roomParts", roomParts}});
    }
};

TEST_F(SceneryTablesTest, FamiliesItemIdsIconsAndRoomSlots) {
    const auto* part = GardenPartsOds::GetData(12);
    EXPECT_EQ(part->PartsKind(), 0);
    // Item ids add a base per table so that they do not meet: 100000 + 12 for the garden part,
    // 400000 + 30012 for the room part and 2000 + 1001 for the wall below.
    EXPECT_EQ(part->ItemId(), 100012);
    // The number is padded to four digits, so 12 becomes 0012 and 1100 stays as it is.
    EXPECT_EQ(part->ItemIcon()->name, "garden_parts_0012");
    EXPECT_EQ(GardenPartsOds::GetData(1100)->ItemIcon()->name, "garden_parts_1100");

    const auto* room = RoomPartsOds::GetData(30012);
    // The kind comes from the ten-thousands of the id, 30012 / 10000 = 3, and not from partsType,
    // which is 4.
    EXPECT_EQ(room->PartsKind(), 3);
    EXPECT_EQ(room->ItemId(), 400000 + 30012);
    EXPECT_EQ(room->ItemIcon()->name, "room_parts_30012");
    // The room part's partsType 4 maps to slot 6, a different offset from garden parts, where type
    // 0 maps to slot 1.
    EXPECT_EQ(room->BackgroundType(), 6);
    EXPECT_EQ(room->Order(), 7);
    EXPECT_EQ(room->MaxValue(), 1);

    const auto* wall = BackgroundOds::GetData(1001);
    EXPECT_EQ(wall->BgType(), BackgroundOds::BgRoomWall);
    EXPECT_EQ(wall->ItemId(), 3001);
    // A background has no detail text of its own and repeats its name, while a garden part gives
    // the empty hash.
    EXPECT_EQ(wall->Detail(), wall->Name());
    EXPECT_EQ(part->Detail(), LocalizationHash::Empty());
}

TEST_F(SceneryTablesTest, GardenPartSlotsFollowTheBackgroundAndRefuseOtherTypes) {
    // Types 0, 1 and 2 give slots 1, 2 and 3. Type 3, although positive, and type -1 both give -1,
    // so callers must expect that value.
    const std::pair<int, int> cases[] = {{12, 1}, {1100, 2}, {1200, 3}, {1300, -1}, {1400, -1}};
    for (const auto& [id, slot] : cases) EXPECT_EQ(GardenPartsOds::GetData(id)->BackgroundType(), slot) << id;
}

TEST_F(SceneryTablesTest, DefaultRowsNeedBothPricesNegativeExceptTheFirstGarden) {
    // Row 1 costs 0 gold, which is not negative, so it is not a default. Row 1001 has only its
    // gold negative, and one is not enough. Rows 7 and 1000 have both negative. Row 0 counts as
    // default in spite of its 30 gold.
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {7, true}, {1000, true}, {1001, false}};
    for (const auto& [id, isDefault] : cases) EXPECT_EQ(BackgroundOds::GetData(id)->IsDefault(), isDefault) << id;
    // The first garden keeps its price: it is what the expansion costs.
    EXPECT_EQ(BackgroundOds::GetData(0)->Gold(), 30);
}

TEST_F(SceneryTablesTest, DefaultGardenBackgroundsOfferTheExpansionUntilTheGardenIsExpanded) {
    bool expanded = false;
    // The hook captures the variable by reference, so setting it to true further down changes the
    // answer without installing the hook again.
    MasterEnvironment::isProgressFlag = [&expanded](int flag) { return flag == 0 && expanded; };
    // Rows 0 and 7 are default garden backgrounds and show the expansion. Row 1000 is also a
    // default but keeps its own picture, as do the priced rows 1 and 1001.
    const std::pair<int, const char*> before[] = {{0, "bg_expand"}, {7, "bg_expand"}, {1000, "bg_1000"},
                                                  {1, "bg_0001"},   {1001, "bg_1001"}};
    for (const auto& [id, icon] : before) EXPECT_EQ(BackgroundOds::GetData(id)->ItemIcon()->name, icon) << id;
    expanded = true;
    EXPECT_EQ(BackgroundOds::GetData(0)->ItemIcon()->name, "bg_0000");
    EXPECT_EQ(BackgroundOds::GetData(1000)->ItemIcon()->name, "bg_1000");
}

TEST_F(SceneryTablesTest, RowsEqualOnlyRowsOfTheirOwnTableWithTheirId) {
    // All three tables get a row with id 0, so equal ids alone cannot make the comparisons
    // succeed.
    ServeTables({{"backgrounds", json::array({{{"id", 0}}, {{"id", 5}}})},
                 {"gardenParts", json::array({{{"id", 0}}})},
                 {"roomParts", json::array({{{"id", 0}}})}});
    const IBackgroundOds* background = BackgroundOds::GetData(0);
    const IBackgroundOds* part = GardenPartsOds::GetData(0);
    // The same row seen through another interface must still compare equal, although the pointer
    // has a different type.
    const IItemOds* sameAsItem = BackgroundOds::GetData(0);
    EXPECT_TRUE(background->Equals(sameAsItem));
    // The cast fixes the interface through which the row, or the null below, is passed to Equals.
    EXPECT_TRUE(background->Equals(static_cast<const IBackgroundOds*>(BackgroundOds::GetData(0))));
    EXPECT_FALSE(background->Equals(part));
    EXPECT_FALSE(part->Equals(static_cast<const IBackgroundOds*>(RoomPartsOds::GetData(0))));
    EXPECT_FALSE(background->Equals(static_cast<const IBackgroundOds*>(BackgroundOds::GetData(5))));
    EXPECT_FALSE(background->Equals(static_cast<const IBackgroundOds*>(nullptr)));
}

TEST_F(SceneryTablesTest, EventRowsAreOnSaleOnlyWhileTheirEventRuns) {
    // Three kinds of event link: -1 for no event, 2 for an event with a row, and 9 for one
    // without.
    ServeTables({{"eventDates", json::array({{{"id", 2}}})},
                 {"backgrounds", json::array({{{"id", 1}, {"eventId", -1}}, {{"id", 2}, {"eventId", 2}}})},
                 {"gardenParts", json::array({{{"id", 1}, {"eventId", 9}}})},
                 {"roomParts", json::array({{{"id", 1}, {"eventId", 2}}})}});
    bool running = false;
    MasterEnvironment::enableEvent = [&running](const EventDateOds& event) { return running && event.Id() == 2; };
    // Without an event the row is on sale even while nothing is running.
    EXPECT_TRUE(BackgroundOds::GetData(1)->EnableShop());
    EXPECT_FALSE(BackgroundOds::GetData(2)->EnableShop());
    EXPECT_FALSE(RoomPartsOds::GetData(1)->EnableShop());
    running = true;
    EXPECT_TRUE(BackgroundOds::GetData(2)->EnableShop());
    EXPECT_TRUE(RoomPartsOds::GetData(1)->EnableShop());
    // An event id without its row never opens.
    EXPECT_FALSE(GardenPartsOds::GetData(1)->EnableShop());
}

TEST_F(SceneryTablesTest, TutorialWindowsFallBackPerAxisAndShowTheirPicture) {
    // Each axis falls back on its own when it is not positive: {640, 0} becomes 640 by 400, {-5,
    // 420.5} becomes 600 by 420.5, and a row without a size gets 600 by 400.
    ServeTables({{"tutorials", json::array({{{"id", 110}, {"textText", "おへや"}, {"windowSize", {640, 0}},
                                             {"helpGroup", 11}, {"helpImageNumber", 0}},
                                            {{"id", 111}, {"windowSize", {-5, 420.5}}},
                                            {{"id", 112}}})}});
    MasterEnvironment::hasSprite = [](std::string_view atlas, std::string_view name) {
        return atlas == "Help" && name == "help_11_0";
    };
    MasterEnvironment::isJapanese = [] { return true; };
    const auto* first = TutorialOds::GetData(110);
    EXPECT_EQ(first->Text(), LocalizationHash("おへや"));
    EXPECT_EQ(first->WindowSize(), engine::Vector2(640, 400));
    // The picture name joins helpGroup 11 and helpImageNumber 0; row 112 gives neither and so has
    // no picture.
    EXPECT_EQ(first->HelpSprite()->name, "help_11_0");
    EXPECT_EQ(TutorialOds::GetData(111)->WindowSize(), engine::Vector2(600, 420.5f));
    EXPECT_EQ(TutorialOds::GetData(112)->WindowSize(), engine::Vector2(600, 400));
    EXPECT_FALSE(TutorialOds::GetData(112)->HelpSprite().has_value());
}

}  // namespace
}  // namespace LocalApplication
