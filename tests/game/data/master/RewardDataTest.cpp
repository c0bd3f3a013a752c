// Rewards: the drawn id and count, and the picture a login card shows.
#include "game/data/master/RewardData.h"

#include <gtest/gtest.h>

#include <set>

#include "MasterTablesFixture.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// The default range of 1 to 1 fixes the count, so cases about ids and icons need not mention it.
RewardData Reward(RewardType type, std::vector<int> ids, int min = 1, int max = 1) {
    RewardData reward;
    reward.rewardType = type;
    reward.rewardIds = std::move(ids);
    reward.rewardMin = min;
    reward.rewardMax = max;
    return reward;
}

class RewardDataTest : public Testing::MasterTablesTest {
protected:
    // Seed 9, item 99 and variation 99 are left out on purpose, as the missing rows of the icon
    // cases. Variations 2 and 3 share the probability 500 within kind 1000 to force a tie, and
    // variation 4 belongs to another kind.
    void SetUp() override {
        Testing::ServeTables(
            {{"seed", json::array({{{"id", 1}}, {{"id", 2}}})},
             {"goods", json::array({{{"id", 1}}, {{"id", 2}}})},
             {"eventGoods", json::array({{{"id", 1}}})},
             {"item", json::array({{{"id", 4}, {"itemId", 10}}})},
             {"kind", json::array({{{"id", 1000}}, {{"id", 1001}}})},
             {"variation", json::array({{{"id", 1}, {"flowerId", 1000}, {"color", "red"}, {"probability", 300}},
                                        {{"id", 2}, {"flowerId", 1000}, {"color", "pink"}, {"probability", 500}},
                                        {{"id", 3}, {"flowerId", 1000}, {"color", "white"}, {"probability", 500}},
                                        {{"id", 4}, {"flowerId", 1001}, {"color", "blue"}, {"probability", 900}}})}});
        // Every picture exists, so an empty icon in these tests means that the reward chose none,
        // not that the picture was missing.
        MasterEnvironment::hasSprite = [](std::string_view, std::string_view) { return true; };
    }
};

TEST_F(RewardDataTest, IdsAndCountsAreDrawnOnEveryRead) {
    const RewardData fixed = Reward(RewardType::Gold, {}, 5, 5);
    // Ids 7 to 9 have no seed rows here: drawing an id works on the candidate list alone and does
    // not need the table.
    const RewardData ranged = Reward(RewardType::Seed, {7, 8, 9}, 1, 3);
    std::set<int> counts, ids;
    // With three equally likely values, the chance that one stays undrawn in 300 reads is about 3
    // * (2/3)^300, which is negligible.
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(fixed.RewardNum(), 5);
        EXPECT_EQ(fixed.RewardId(), 0);  // no candidates
        counts.insert(ranged.RewardNum());
        ids.insert(ranged.RewardId());
    }
    // Comparing whole sets checks two things at once: both ends of the range 1 to 3 do occur, and
    // nothing outside it does.
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(ids, (std::set<int>{7, 8, 9}));
}

TEST_F(RewardDataTest, CardIconsByTypeAndCandidates) {
    struct Case {
        const char* what;
        RewardData reward;
        const char* icon;  // empty: none
    };
    // Several candidates are handled differently by type: seeds share one general icon, goods show
    // none, and items go by the first id even if later ones exist. The item icon takes the row id
    // 4, not the itemId 10. Among variations of one kind, a later one replaces an equally probable
    // earlier one: {1, 2, 3} goes red 300, pink 500, white 500 and ends on white, while {3, 2, 1}
    // goes white, pink, and stays pink because red is lower.
    const Case cases[] = {
        {"gold", Reward(RewardType::Gold, {}), "money_gold"},
        {"silver", Reward(RewardType::Silver, {}), "money_silver"},
        {"none", Reward(RewardType::None, {1}), ""},
        {"one seed", Reward(RewardType::Seed, {2}), "icon_seed02"},
        {"several seeds", Reward(RewardType::Seed, {1, 2}), "icon_4color"},
        {"a missing seed", Reward(RewardType::Seed, {9}), ""},
        {"no seed at all", Reward(RewardType::Seed, {}), ""},
        {"one goods", Reward(RewardType::Goods, {1}), "goods_small_1"},
        {"several goods", Reward(RewardType::Goods, {1, 2}), ""},
        {"one event goods", Reward(RewardType::EventGoods, {1}), "event_goods_small_1"},
        {"items: the first counts", Reward(RewardType::Item, {4, 99}), "icon_item4"},
        {"items: a missing first", Reward(RewardType::Item, {99, 4}), ""},
        {"one kind: its most probable colour", Reward(RewardType::FlowerKind, {1000}), "icon_white"},
        {"several kinds", Reward(RewardType::FlowerKind, {1000, 1001}), ""},
        {"one variation", Reward(RewardType::FlowerVariation, {1}), "icon_red"},
        {"variations of one kind: the most probable, later on a tie",
         Reward(RewardType::FlowerVariation, {1, 2, 3}), "icon_white"},
        {"the earlier of a tie when listed later", Reward(RewardType::FlowerVariation, {3, 2, 1}), "icon_pink"},
        {"missing variations are passed over", Reward(RewardType::FlowerVariation, {99, 1}), "icon_red"},
        {"variations of two kinds", Reward(RewardType::FlowerVariation, {1, 4}), ""},
    };
    for (const auto& c : cases) {
        const auto icon = c.reward.Icon();
        // A reward without an icon is turned into an empty name, so both outcomes compare with the
        // same expected field.
        EXPECT_EQ(icon ? icon->name : "", c.icon) << c.what;
    }
}

TEST_F(RewardDataTest, LoginDaysShowTheirRewardsIcon) {
    // The event rows are out of day order: for event 2, id 1 is day 2 and id 3 is day 1, while id
    // 2 belongs to event 1.
    Testing::ServeTables({{"loginBonus", json::array({{{"id", 1}, {"reward", {{"rewardType", 0}, {"rewardMin", 3}, {"rewardMax", 3}}}},
                                                      {{"id", 2}}})},
                          {"eventLoginBonus",
                           json::array({{{"id", 1}, {"eventId", 2}, {"day", 2}, {"iconPosition", {-90.5, 20}},
                                         {"reward", {{"rewardType", 1}, {"rewardMin", 50}, {"rewardMax", 50}}}},
                                        {{"id", 2}, {"eventId", 1}, {"day", 1}},
                                        {{"id", 3}, {"eventId", 2}, {"day", 1}}})}});
    const auto* first = LoginBonusOds::GetData(1);
    // The row has no day column; the row with id 1 reads as day 1.
    EXPECT_EQ(first->Day(), 1);
    EXPECT_EQ(first->Icon()->name, "money_gold");
    EXPECT_EQ(first->Reward().RewardNum(), 3);
    // A day without a reward row: nothing to show or give.
    EXPECT_FALSE(LoginBonusOds::GetData(2)->HaveReward());
    EXPECT_FALSE(LoginBonusOds::GetData(2)->Icon().has_value());

    // Keeps the rows of event 2 and orders them by day, not by id, so id 3 comes before id 1.
    const auto days = EventLoginBonusOds::GetEventDays(2);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0]->Id(), 3);
    EXPECT_EQ(days[1]->Day(), 2);
    EXPECT_EQ(days[1]->IconPosition(), engine::Vector2(-90.5f, 20.0f));
    EXPECT_EQ(days[1]->Icon()->name, "money_silver");
    // This row gave no iconPosition, which reads as the origin.
    EXPECT_EQ(days[0]->IconPosition(), engine::Vector2(0, 0));
}

}  // namespace
}  // namespace LocalApplication
