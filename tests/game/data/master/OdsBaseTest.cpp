/*
 * Each test serves a few JSON rows and then reads them back through the static lookups of the row
 * classes, so the served tables are the state that every lookup depends on. Serving therefore has
 * to come before reading, and a test that serves again changes what later reads see. The checks
 * cover lookup by id, lists and sorting, equality across tables, loading failures, and two rules
 * that also ask the environment: which picture to show and which rows are still on offer. Those
 * environment answers are function hooks that a test replaces with lambdas.
 */
#include <gtest/gtest.h>

#include "MasterTablesFixture.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using Testing::MasterTablesTest;
using Testing::ServeTables;
using nlohmann::json;

class OdsBaseTest : public MasterTablesTest {};

TEST_F(OdsBaseTest, IdLookupFindsPresentRowsAndGivesNullForAbsentOnes) {
    // The ids leave gaps so that the absent ones below cover each way to miss: 0 and -1 lie before
    // the first row, 4 between two rows, and 10 after the last.
    ServeTables({{"help", json::array({{{"id", 1}, {"group", 1}}, {{"id", 5}, {"group", 2}}, {{"id", 9}, {"group", 3}}})}});
    for (int id : {1, 5, 9}) {
        // ASSERT rather than EXPECT, because the next line dereferences the row and a null must
        // end the test first.
        ASSERT_NE(HelpOds::GetData(id), nullptr) << id;
        EXPECT_EQ(HelpOds::GetData(id)->Id(), id);
        EXPECT_TRUE(HelpOds::IsContainsData(id));
    }
    for (int id : {0, 4, 10, -1}) {
        EXPECT_EQ(HelpOds::GetData(id), nullptr) << id;
        EXPECT_FALSE(HelpOds::IsContainsData(id));
    }
}

TEST_F(OdsBaseTest, RepeatedIdsFollowTheProbeOrder) {
    // Five rows, ids 2 repeated at positions 1..3: the first probe (middle 2)
    // hits, so that row wins over the ones before and after it.
    json rows = json::array();
    const int ids[] = {1, 2, 2, 2, 3};
    // Combination is 20 plus the position, which tells the three rows with id 2 apart: 21, 22 or
    // 23 shows which one a lookup returned.
    for (int i = 0; i < 5; ++i) rows.push_back({{"id", ids[i]}, {"combination", 20 + i}, {"permyriad", 1}});
    ServeTables({{"specialColors", rows}});
    ASSERT_NE(SpecialColorOds::GetData(2), nullptr);
    // Five rows span positions 0 to 4, so the first probe is at 2, where the id already matches
    // and the search ends with 22.
    EXPECT_EQ(SpecialColorOds::GetData(2)->Combination(), 22);
    // Predicate lookups scan from the top instead.
    EXPECT_EQ(SpecialColorOds::GetData(SpecialColorOds::Predicate([](const auto& r) { return r.Id() == 2; }))->Combination(), 21);
    // The id list drops repeats, five rows giving three ids, while the colour list below keeps all
    // three rows with id 2.
    EXPECT_EQ(SpecialColorOds::GetDataIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(SpecialColorOds::GetDataList(FlowerColor(2, true)).size(), 3u);
}

TEST_F(OdsBaseTest, ListsAreFreshCopiesAndComparerSortsStably) {
    ServeTables({{"seed", json::array({{{"id", 0}, {"sortId", 2}}, {{"id", 1}, {"sortId", 1}}, {{"id", 2}, {"sortId", 2}},
                                       {{"id", 3}, {"sortId", 1}}})}});
    auto first = SeedOds::GetDataList();
    const auto second = SeedOds::GetDataList();
    // Emptying one list must leave both the other list and the table's own count at four rows.
    first.clear();
    EXPECT_EQ(second.size(), 4u);
    EXPECT_EQ(SeedOds::GetDataCount(), 4);

    const auto sorted = SeedOds::GetDataList(SeedOds::Comparer(&SeedOds::SeedComparer));
    std::vector<int> ids;
    for (const auto* s : sorted) ids.push_back(s->Id());
    // Rows 1 and 3 have sortId 1, rows 0 and 2 have sortId 2. Within each pair the table order is
    // kept, which an unstable sort would not promise.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(SeedOds::GetDataCount([](const SeedOds& s) { return s.SortId() == 2; }), 2);
}

TEST_F(OdsBaseTest, RowsOfDifferentTablesWithTheSameIdAreNotEqual) {
    // Both rows have id 3, so only the table they belong to can make them unequal.
    ServeTables({{"help", json::array({{{"id", 3}}})}, {"tutorials", json::array({{{"id", 3}}})}});
    const auto& help = *HelpOds::GetData(3);
    const auto& tutorial = *TutorialOds::GetData(3);
    EXPECT_FALSE(OdsEquals(help, tutorial));
    EXPECT_TRUE(OdsEquals(help, help));
    EXPECT_TRUE(help.Equals(&help));
    EXPECT_FALSE(help.Equals(nullptr));
    EXPECT_EQ(help.CompareTo(nullptr), -1);
}

TEST_F(OdsBaseTest, MissingAssetIsAskedForAgainAndDamagedAssetGivesEmptyTables) {
    Testing::ServeAssets({});
    // With no asset the count is 0 and isLoaded stays false. The damaged asset below also counts 0
    // rows, but it is marked as loaded and leaves an error text.
    EXPECT_EQ(HelpOds::GetDataCount(), 0);
    EXPECT_FALSE(OdsScriptableObject::isLoaded());

    Testing::ServeAssets({{"data", {0x81, 0xa4, 'h', 'e', 'l', 'p', 0x91}}});  // cut off inside the table
    EXPECT_EQ(HelpOds::GetDataCount(), 0);
    EXPECT_TRUE(OdsScriptableObject::isLoaded());
    EXPECT_FALSE(OdsScriptableObject::LoadError().empty());

    // A column of the wrong form fails the whole asset, naming the row.
    std::vector<std::string> errors;
    const auto assets = GameDataCompiler::Compile({{"help", json::array({{{"id", 1}}, {{"id", 2}, {"group", "x"}}})}},
                                                  errors, false);
    ASSERT_FALSE(assets.has_value());
    ASSERT_FALSE(errors.empty());
    // The row number is the position counted from 0 and the id is the row's own, so the second row
    // reads "row 1 (id 2)".
    EXPECT_NE(errors.front().find("help row 1 (id 2)"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("group"), std::string::npos) << errors.front();
}

TEST_F(OdsBaseTest, HelpSpritesPreferTheEnglishPictureOutsideJapanese) {
    ServeTables({{"help", json::array({{{"id", 101}, {"group", 1}, {"imageNumber", 0}},
                                       {{"id", 102}, {"group", 1}, {"imageNumber", 1}},
                                       {{"id", 103}, {"group", 1}, {"imageNumber", -1}}})}});
    // The names are built from group and imageNumber, with "_e" for the English picture. Image 0
    // exists in both forms and image 1 only in the plain one, so row 102 falls back to "help_1_1".
    MasterEnvironment::hasSprite = [](std::string_view atlas, std::string_view name) {
        return atlas == "Help" && (name == "help_1_0" || name == "help_1_0_e" || name == "help_1_1");
    };
    MasterEnvironment::isJapanese = [] { return false; };
    EXPECT_EQ(HelpOds::GetData(101)->Sprite()->name, "help_1_0_e");
    EXPECT_EQ(HelpOds::GetData(102)->Sprite()->name, "help_1_1");
    EXPECT_FALSE(HelpOds::GetData(103)->Sprite().has_value());
    MasterEnvironment::isJapanese = [] { return true; };
    EXPECT_EQ(HelpOds::GetData(101)->Sprite()->name, "help_1_0");
}

TEST_F(OdsBaseTest, CompensationIsOfferedBeforeItsEndDayInUtc) {
    ServeTables({{"compensatings", json::array({{{"id", 1}, {"end", 20250310}, {"amount", 50}},
                                                {{"id", 2}, {"end", 20250311}, {"amount", 100}}})}});
    // Today equals the first row's end, and that row is already closed: the end day itself is
    // excluded, so only the row ending a day later is offered.
    MasterEnvironment::utcDateInteger = [] { return 20250310; };
    const auto offered = CompensatingOds::GetEnableCompensating();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->Id(), 2);
    EXPECT_EQ(offered[0]->Amount(), 100);
    EXPECT_FALSE(CompensatingOds::GetData(1)->enabled());
}

}  // namespace
}  // namespace LocalApplication
