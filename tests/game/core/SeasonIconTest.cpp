/*
 * Checks that a season icon looks up its sprite on first use and keeps the outcome, and that the
 * season table holds the right ids. The lookup tests load a bundle first; the table test only
 * reads ids and needs none.
 */
#include "game/core/SeasonIcon.h"

#include <gtest/gtest.h>

#include "AssetBundleTestFiles.h"

namespace LocalApplication {
namespace {

class SeasonIconTest : public testing_support::BundleFolderTest {
protected:
    void SetUp() override {
        BundleFolderTest::SetUp();
        // Holds a single sprite, so any other icon name counts as missing.
        contents_["spriteatlas"] = {engine::testing::AtlasEntry("atlas", {"icon_natu"})};
        WriteBundles();
        AssetBundleList::Init();
        ASSERT_TRUE(FramesUntilLoaded());
    }
};

TEST_F(SeasonIconTest, FetchesTheSpriteOnceAndKeepsIt) {
    SeasonIcon summer("icon_natu", "icon_natu_sort");
    const auto first = summer.Icon();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "icon_natu");
    // The id is emptied by the first Icon() call, and the second call still returns the same
    // sprite object.
    EXPECT_TRUE(summer.iconImageId.empty());
    EXPECT_EQ(summer.Icon(), first);
    EXPECT_EQ(summer.SortIconId(), "icon_natu_sort");
}

TEST_F(SeasonIconTest, AMissingSpriteStaysMissing) {
    SeasonIcon missing("icon_none", "icon_none_sort");
    EXPECT_EQ(missing.Icon(), nullptr);
    // A failed lookup empties the id as well, so later calls have no name left to search for and
    // keep returning null.
    EXPECT_TRUE(missing.iconImageId.empty());
    EXPECT_EQ(missing.Icon(), nullptr);
}

TEST(SeasonIconTable, EverySeasonHasItsIds) {
    struct Case {
        Season season;
        const char* icon;
        const char* sort;
    };
    const Case cases[] = {
        {Season::Spring, "icon_haru", "icon_haru_sort"},   {Season::Summer, "icon_natu", "icon_natu_sort"},
        {Season::Autumn, "icon_aki", "icon_aki_sort"},     {Season::Winter, "icon_fuyu", "icon_fuyu_sort"},
        {Season::AllYear, "icon_tunen", "icon_tunen_sort"},
    };
    // The size check together with the five distinct seasons below rules out extra entries; at()
    // throws if a season is absent.
    ASSERT_EQ(SeasonIcon::icons().size(), 5u);
    for (const auto& c : cases) {
        const SeasonIcon& icon = SeasonIcon::icons().at(c.season);
        // This holds only while Icon() has not been called on the shared table entry, since that
        // call empties the id.
        EXPECT_EQ(icon.iconImageId, c.icon);
        EXPECT_EQ(icon.SortIconId(), c.sort);
    }
}

}  // namespace
}  // namespace LocalApplication
