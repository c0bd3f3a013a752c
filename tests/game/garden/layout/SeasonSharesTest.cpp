/*
 * Checks how the seasons' shares are computed, written as text and used as weights for a draw. The
 * first tests pass plain values, so the arithmetic stands alone; the SeasonWalkTest ones build
 * live objects and let HedgehogScene collect the items itself. HedgehogScene::roomNumber chooses
 * the walk: -1, which the fixture restores after each test, reads the garden, and a number from 0
 * reads a room.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/device/CultureInfo.h"
#include "game/garden/layout/SeasonShares.h"
#include "game/garden/scenery/Background.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/scenery/GardenParts.h"
#include "game/garden/scenery/RoomParts.h"
#include "game/garden/stage/HedgehogScene.h"
#include "support/HeadlessWorld.h"
#include "FakeGoods.h"

namespace LocalApplication {
namespace {

const Season Sp = Season::Spring, Su = Season::Summer, Au = Season::Autumn, Wi = Season::Winter,
             All = Season::AllYear;

struct Shares {
    float spring, summer, autumn, winter;
};

void ExpectShares(const SeasonPercents& p, Shares e) {
    ASSERT_EQ(p.size(), 4u) << "the four seasons, never all year";
    EXPECT_NEAR(p.at(Sp), e.spring, 1e-4f);
    EXPECT_NEAR(p.at(Su), e.summer, 1e-4f);
    EXPECT_NEAR(p.at(Au), e.autumn, 1e-4f);
    EXPECT_NEAR(p.at(Wi), e.winter, 1e-4f);
    // An item gives its season 5 and takes 1.666667 from each of the other three, 5.000001 in sum,
    // so the total drifts a little from 100 and gets a wider tolerance.
    EXPECT_NEAR(p.at(Sp) + p.at(Su) + p.at(Au) + p.at(Wi), 100.0f, 1e-3f);
}

TEST(SeasonSharesTest, TheGroundSetsTheBasesAndEachItemShiftsThemUpToSixASeason) {
    struct Case {
        const char* name;
        Season ground;
        std::vector<Season> items;
        Shares expected;
    };
    const float other6 = 25.0f - 6 * 1.666667f;
    // Bases are 25 each on all-year ground, else 40 for the ground's season and 20 for the rest.
    // With one spring and one autumn item, spring is 40 + 5 - 1.666667 = 43.333333 and summer 20 -
    // 2 x 1.666667 = 16.666666.
    const Case cases[] = {
        {"all year, nothing placed", All, {}, {25, 25, 25, 25}},
        {"spring, nothing placed", Sp, {}, {40, 20, 20, 20}},
        {"all year, 8 summer goods count 6", All, std::vector<Season>(8, Su), {other6, 55, other6, other6}},
        {"spring, one spring and one autumn", Sp, {Sp, Au}, {43.333333f, 16.666666f, 23.333333f, 16.666666f}},
        {"all-year goods count for nothing", Sp, {All, All, All}, {40, 20, 20, 20}},
        {"spring with 6 each of spring, autumn, winter: summer below 0", Sp,
         [] {
             // The cap of six holds per season, so these 18 items count in full: spring 40 + 30 -
             // 20 = 50, summer 20 - 30 = -10, not clamped at 0.
             std::vector<Season> v(6, Sp);
             v.insert(v.end(), 6, Au);
             v.insert(v.end(), 6, Wi);
             return v;
         }(),
         {40 + 30 - 12 * 1.666667f, 20 - 18 * 1.666667f, 20 + 30 - 12 * 1.666667f, 20 + 30 - 12 * 1.666667f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectShares(SeasonShares::Compute(c.ground, c.items), c.expected);
    }
}

TEST(SeasonSharesTest, TheWheelWritesAtMostOneDecimalInTheCulturesWay) {
    struct Case {
        const char* culture;
        float percent;
        const char* text;
    };
    // A decimal appears only where rounding leaves one: 41.666668 becomes 41.7, while -10.000006
    // rounds to -10.0 and loses the zero.
    const Case cases[] = {
        {"en-US", 25.0f, "25%"},         {"en-US", 41.666668f, "41.7%"}, {"en-US", 18.333332f, "18.3%"},
        {"en-US", -10.000006f, "-10%"},  {"de-DE", 41.666668f, "41,7%"}, {"de-DE", 15.0f, "15%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.culture << " " << c.percent);
        EXPECT_EQ(SeasonShares::PercentText(c.percent, engine::CultureInfo(c.culture)), c.text);
    }
}

TEST(SeasonSharesTest, TheDrawWeighsTenthsOfAPercentRoundedHalfToEven) {
    SeasonPercents p{{Sp, 43.25f}, {Su, 16.35f}, {Au, 0.05f}, {Wi, -10.0f}};
    using W = std::array<std::int32_t, 5>;
    // 432.5 rounds to 432 and 0.5 to 0 (halves to even), 163.5 to 164; a
    // negative share stays negative and the draw counts it as 0.
    EXPECT_EQ(HedgehogScene::CharaSeasonWeights(p, std::nullopt), (W{0, 432, 164, 0, -100}));
    EXPECT_EQ(HedgehogScene::CharaSeasonWeights(p, std::vector<Season>{}), (W{0, 432, 164, 0, -100}))
        << "no candidates: every season";
    // A season left out weighs 0, so winter's -100 goes too. Slot 0 stays 0 although all year is a
    // candidate.
    EXPECT_EQ(HedgehogScene::CharaSeasonWeights(p, std::vector<Season>{Su, All}), (W{0, 0, 164, 0, 0}));
}

class SeasonWalkTest : public testsupport::HeadlessWorld {
protected:
    void TearDown() override {
        HedgehogScene::roomNumber = -1;
        HeadlessWorld::TearDown();
    }
    // The ground of a test stage: its season as given.
    class Ground : public Background {
    public:
        // The type needs its namespace here, since inside the class the plain name Season finds
        // the member function.
        LocalApplication::Season season;
        LocalApplication::Season Season() const override { return season; }
        void ChangeStyle() override {}
    };
    static engine::GameObject* Scenery(Season ground) {
        engine::GameObject* go = engine::GameObject::Create("BackGround");
        go->SetTag(GardenBackground::kTag);
        go->AddComponent<Ground>()->season = ground;
        return go;
    }
    template <class Part>
    static Part* AddPart(engine::GameObject* scenery, Season season) {
        auto* part = engine::GameObject::Create("Part", scenery)->AddComponent<Part>();
        part->SetSeason(season);
        return part;
    }
};

TEST_F(SeasonWalkTest, TheGardenCountsItsLivePartsOnItsGround) {
    engine::GameObject* scenery = Scenery(Sp);
    AddPart<GardenParts>(scenery, Sp);
    AddPart<GardenParts>(scenery, Au);
    // Neither a disabled component nor an inactive object counts, which leaves one spring and one
    // autumn item, as in the table above.
    AddPart<GardenParts>(scenery, Au)->SetEnabled(false);
    AddPart<GardenParts>(scenery, Au)->gameObject()->SetActive(false);
    ExpectShares(HedgehogScene::GetSeasonPercents(), {43.333333f, 16.666666f, 23.333333f, 16.666666f});
}

TEST_F(SeasonWalkTest, TheGardenCountsTheLiveGoodsOnItsPlacesEvenWithoutScenery) {
    using season_test::FakePlace;
    FakePlace::Make(Su);
    FakePlace::Make(Su);
    FakePlace::Make(std::nullopt);
    FakePlace::Make(Su)->SetEnabled(false);
    FakePlace::Make(Su)->gameObject()->SetActive(false);
    // Without scenery the bases are 25 each. Two live summer places make summer 25 + 2 x 5 = 35
    // and cost each other season 2 x 1.666667.
    ExpectShares(HedgehogScene::GetSeasonPercents(), {25 - 3.333334f, 35, 25 - 3.333334f, 25 - 3.333334f});
    HedgehogScene::roomNumber = 0;
    // In a room the same places count for nothing.
    ExpectShares(HedgehogScene::GetSeasonPercents(), {25, 25, 25, 25});
}

TEST_F(SeasonWalkTest, ARoomCountsItsPartsAndWithoutSceneryNothing) {
    HedgehogScene::roomNumber = 2;
    ExpectShares(HedgehogScene::GetSeasonPercents(), {25, 25, 25, 25});
    engine::GameObject* scenery = Scenery(All);
    AddPart<RoomParts>(scenery, Wi);
    // Garden parts are no room's.
    AddPart<GardenParts>(scenery, Su);
    ExpectShares(HedgehogScene::GetSeasonPercents(), {25 - 1.666667f, 25 - 1.666667f, 25 - 1.666667f, 30});
}

TEST_F(SeasonWalkTest, CandidatesThatWeighNothingDrawAllYear) {
    engine::GameObject* scenery = Scenery(Sp);
    for (int i = 0; i < 6; ++i) {
        AddPart<GardenParts>(scenery, Au);
        AddPart<GardenParts>(scenery, Wi);
    }
    // Summer: 20 - 12 x 1.666667, below 0.
    ASSERT_LT(HedgehogScene::GetSeasonPercents().at(Su), 0.0f);
    // Summer's share is so little below 0 that its weight rounds to 0, and with no other candidate
    // the draw falls back to all year.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(HedgehogScene::GenerateCharaSeason(std::vector<Season>{Su}), All);
    for (int i = 0; i < 20; ++i) {
        const Season drawn = HedgehogScene::GenerateCharaSeason(std::nullopt);
        // Spring has about 20 percent here, autumn and winter about 40 each, so neither summer nor
        // the all-year fallback may come up.
        EXPECT_TRUE(drawn == Sp || drawn == Au || drawn == Wi) << int(drawn.data);
    }
}

}  // namespace
}  // namespace LocalApplication
