/*
 * The fixture serves one linked set of seeds, hedgehogs, events, event goods and event creatures,
 * and each test reads rows from it by id. What a row answers often depends on more than its own
 * columns: a seed's price asks the current season, and event rows ask whether their event runs.
 * Tests steer both through environment hooks and then ask the same row again, so a hook has to be
 * set before the call that relies on it. Hole choices are random but weighted, and they are
 * checked by counting many draws from a fixed random seed.
 */
#include <gtest/gtest.h>

#include "MasterTablesFixture.h"
#include "game/core/UtilRandom.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

class SeedAndCreatureTest : public Testing::MasterTablesTest {
protected:
    // Several rows sit on edges: hedgehogs 99 and 100 lie on either side of the special limit, and
    // creature group 5 points to event 9, which has no row in eventDates.
    void SetUp() override {
        Testing::ServeTables(
            {{"seed", json::array({{{"id", 0}, {"gold", -1}, {"silver", -1}},
                                   {{"id", 5}, {"season", "summer"}, {"gold", 0}, {"silver", 30},
                                    {"weights", json::array({{{"charaId", 1}, {"weight", 0}}, {{"charaId", 3}, {"weight", 9}}})}},
                                   {{"id", 6}, {"season", "allYear"}, {"silver", 30}, {"eventId", -1}},
                                   {{"id", 123}, {"eventId", 1}}})},
             {"hedgehog", json::array({{{"id", -1}, {"holeWeights", json::array({1})}},
                                       {{"id", 1}, {"holeWeights", json::array({0, 3, 1})}, {"likeColors", json::array({"red", "white", "sp2"})}},
                                       {{"id", 2}, {"holeWeights", json::array({0, 0})}},
                                       {{"id", 99}},
                                       {{"id", 100}}})},
             {"eventDates", json::array({{{"id", 1}}, {{"id", 2}}})},
             {"eventGoods", json::array({{{"id", 1}, {"rank", 1}, {"size", 0}}, {{"id", 2}, {"rank", 2}, {"size", 1}},
                                         {{"id", 3}, {"rank", 2}, {"size", 2}}, {{"id", 4}, {"rank", 3}, {"size", 3}}})},
             {"eventCharas",
              json::array({{{"id", 1}, {"size", 1}, {"eventId", -1}, {"charas", json::array({{{"charaId", 107}, {"soundId", ""}}})}},
                           {{"id", 2}, {"size", 6}, {"eventId", 1}, {"goodsRanks", json::array({2, 3})},
                            {"charas", json::array({{{"charaId", 1}, {"soundId", "se07"}, {"normalAnimes", json::array({"idle"})}},
                                                    {{"charaId", 108}}})}},
                           {{"id", 5}, {"size", 7}, {"eventId", 9}, {"specialGoodsIds", json::array({3})}}})}});
    }
};

TEST_F(SeedAndCreatureTest, SeedPriceDoublesOutOfSeason) {
    const auto& summer = *SeedOds::GetData(5);
    const auto& allYear = *SeedOds::GetData(6);
    // Season(3) is not this seed's season, so its silver doubles from 30 to 60 while its gold of 0
    // stays 0. The allYear seed keeps 30, and in Season(2) the summer seed is back at 30.
    MasterEnvironment::realSeason = [] { return Season(3); };
    EXPECT_TRUE(summer.IsOutOfSeason());
    EXPECT_EQ(summer.Silver(), 60);
    EXPECT_EQ(summer.Gold(), 0);
    EXPECT_EQ(allYear.Silver(), 30);
    MasterEnvironment::realSeason = [] { return Season(2); };
    EXPECT_FALSE(summer.IsOutOfSeason());
    EXPECT_EQ(summer.Silver(), 30);
}

TEST_F(SeedAndCreatureTest, SeedIdentityWeightsAndEvents) {
    EXPECT_TRUE(SeedOds::GetData(0)->IsDefault());
    EXPECT_FALSE(SeedOds::GetData(5)->IsDefault());
    // The icon number is padded to two digits: 5 becomes 05, and 123 is left whole.
    EXPECT_EQ(SeedOds::GetData(5)->ItemIcon()->name, "icon_seed05");
    EXPECT_EQ(SeedOds::GetData(123)->ItemIcon()->name, "icon_seed123");
    // The item id is 1000 plus the row id.
    EXPECT_EQ(SeedOds::GetData(5)->ItemId(), 1005);
    EXPECT_EQ(SeedOds::GetData(5)->GetWeight(1), 0);
    // Creature 2 is not listed and creature 1 is listed with weight 0; both read as 0, so a caller
    // cannot tell them apart by weight.
    EXPECT_EQ(SeedOds::GetData(5)->GetWeight(2), 0);
    EXPECT_EQ(SeedOds::GetData(5)->GetWeight(3), 9);

    MasterEnvironment::enableEvent = [](const EventDateOds&) { return true; };
    EXPECT_FALSE(SeedOds::GetData(6)->EnableEvent());  // no event: never an event seed
    EXPECT_TRUE(SeedOds::GetData(123)->EnableEvent());
}

TEST_F(SeedAndCreatureTest, ChoiceHoleIdFollowsTheWeights) {
    // A fixed seed makes the draws repeat from run to run, so the tolerance below does not fail by
    // chance now and then.
    Util::SetRandomSeed(0, 12345);
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) {
        const int hole = HedgehogOds::GetData(1)->ChoiceHoleId();
        // ASSERT, because the hole is used as an array index next, and a result of -1 would write
        // outside counts. Hole 0 has weight 0 and must not be drawn.
        ASSERT_TRUE(hole == 1 || hole == 2) << hole;
        ++counts[hole];
    }
    // Weights 3 and 1 over 4000 draws give about 3000 and 1000. The ratio then varies by roughly
    // 0.11, so 0.4 leaves ample room and still catches wrong weights.
    EXPECT_NEAR(static_cast<double>(counts[1]) / counts[2], 3.0, 0.4);
    // Weights that are all zero leave nothing to choose, which is reported as -1.
    EXPECT_EQ(HedgehogOds::GetData(2)->ChoiceHoleId(), -1);
    EXPECT_EQ(HedgehogOds::GetData(99)->ChoiceHoleId(), -1);  // no weights at all
}

TEST_F(SeedAndCreatureTest, KindsAndIdentities) {
    EXPECT_FALSE(HedgehogOds::GetData(99)->IsSpecialHedgehog());
    EXPECT_TRUE(HedgehogOds::GetData(100)->IsSpecialHedgehog());
    EXPECT_TRUE(HedgehogOds::GetData(-1)->IsMixCharaOds());
    // Shares no base with the game's types: the lookup needs only IsMix() and CharaId().
    struct Identity {
        bool mix;
        int kind;
        bool IsMix() const { return mix; }
        int CharaId() const { return kind; }
    };
    // A mix leads to the row with id -1 and its CharaId is ignored, however large. Otherwise
    // CharaId is the row id, and an absent one gives null.
    EXPECT_EQ(HedgehogOds::GetData(Identity{true, 1073741830})->Id(), -1);
    EXPECT_EQ(HedgehogOds::GetData(Identity{false, 2})->Id(), 2);
    EXPECT_EQ(HedgehogOds::GetData(Identity{false, 3}), nullptr);

    const auto& kind = *HedgehogOds::GetData(1);
    EXPECT_TRUE(kind.IsLikeColor(FlowerColor::White()));
    // "sp2" matches special colour 2 only; the ordinary colour with the same number is refused
    // below.
    EXPECT_TRUE(kind.IsLikeColor(FlowerColor(2, true)));
    EXPECT_FALSE(kind.IsLikeColor(FlowerColor::Blue()));
    EXPECT_FALSE(kind.IsLikeColor(FlowerColor(2, false)));
}

TEST_F(SeedAndCreatureTest, EventCreatureWindowsAndGoods) {
    const auto& always = *EventCharaOds::GetData(1);
    const auto& spring = *EventCharaOds::GetData(2);
    const auto& orphan = *EventCharaOds::GetData(5);
    const auto goods = [](int id) -> const EventGoodsOds& { return *EventGoodsOds::GetData(id); };

    // Event windows: no event is always open; an event is open while its
    // window runs; an event without a row never opens.
    std::set<int> open;
    // The hook reads the set by reference, so changing the set opens or closes events for all
    // later checks.
    MasterEnvironment::enableEvent = [&](const EventDateOds& row) { return open.count(row.Id()) > 0; };
    EXPECT_TRUE(always.EnableEvent());
    EXPECT_FALSE(spring.EnableEvent());
    // Event 9 is in the set, yet the orphan stays closed: with no row in eventDates there is
    // nothing to ask the hook about.
    open = {1, 9};
    EXPECT_TRUE(spring.EnableEvent());
    EXPECT_FALSE(orphan.EnableEvent());

    // Sizes 0b001: ordinary goods only; 0b110: wide or tall only.
    EXPECT_TRUE(always.EnableChara(goods(1)));
    // The size column is a bit mask tested against the goods' size: size 0 uses bit 0, size 1 bit
    // 1 and size 2 bit 2. This group's mask is 1, so sizes 1 and 2 fail.
    EXPECT_FALSE(always.EnableChara(goods(2)));
    EXPECT_FALSE(always.EnableChara(goods(3)));
    EXPECT_FALSE(spring.EnableChara(goods(1)));  // rank 1 not listed, and ordinary
    EXPECT_TRUE(spring.EnableChara(goods(2)));
    EXPECT_TRUE(spring.EnableChara(goods(3)));
    EXPECT_TRUE(spring.EnableChara(goods(4)));   // wide and tall counts as wide
    open.clear();
    // Goods 2 passed a moment ago; only the closed event refuses it now, so rank and size alone do
    // not decide.
    EXPECT_FALSE(spring.EnableChara(goods(2)));
}

TEST_F(SeedAndCreatureTest, EventGroupMembers) {
    const auto& group = *EventCharaOds::GetData(2);
    // Group ids are shifted by 100 to form the data id, 2 giving 102, and GetDataByCharaId undoes
    // this, 105 giving 5.
    EXPECT_EQ(group.DataId(), 102);
    EXPECT_EQ(EventCharaOds::GetDataByCharaId(105)->Id(), 5);
    EXPECT_EQ(group.Charas(), (std::vector<int>{1, 108}));
    EXPECT_EQ(group.Count(), 2);
    EXPECT_EQ(group[1], 108);
    EXPECT_EQ(group.GetTouchSoundId(0), "se07");
    // Member 108 has no soundId and gets the default sound, but a missing animation reads as no
    // value, because it has no default.
    EXPECT_EQ(group.GetTouchSoundId(1), "se06_popup");
    EXPECT_EQ(EventCharaOds::GetData(1)->GetTouchSoundId(0), "se06_popup");
    EXPECT_EQ(group.GetNormalAnime(0), "idle");
    EXPECT_FALSE(group.GetNormalAnime(1).has_value());
    // Out of range reads as an empty member rather than failing.
    EXPECT_EQ(group[5], 0);
    // A negative index is treated like one past the end and gives the default sound.
    EXPECT_EQ(group.GetTouchSoundId(-1), "se06_popup");
}

}  // namespace
}  // namespace LocalApplication
