/*
 * Checks who visits an otherwise empty garden and when that visitor goes. The kind is chosen by a
 * plain function over a predicate, so it is tested alone with lists of free kinds; the coming and
 * going run through the hook that the garden installs. That hook depends on a random draw, which
 * the fixture fixes by seeding the shared generator just before each call. The garden's visitor
 * and the save must agree throughout.
 */
#include "game/garden/garden/GardenVisitor.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/UtilRandom.h"
#include "game/garden/garden/GardenWorld.h"

namespace LocalApplication::gardentest {
namespace {

// Over the built creature kinds: -1 (the player's own), 0 to 5, and the
// special 101, 106, 107, 108.
TEST_F(GardenWorld, TheVisitorsKindIsTheOwnOneFirstThenAnOrdinaryKindNobodyHas) {
    // A kind in free is one the predicate reports as owned by nobody. In the second case -1 is
    // missing, so the choice falls to the ordinary kinds 2 and 5, while 101 and 106 are free as
    // well but must not be drawn.
    const struct {
        const char* name;
        std::set<int> free;
        std::set<int> possible;  // empty: nobody comes
    } cases[] = {
        {"nothing owned", {-1, 0, 1, 2, 3, 4, 5, 101, 106}, {-1}},
        {"own creature here", {2, 5, 101, 106}, {2, 5}},
        {"only special kinds left", {101, 106, 107, 108}, {}},
        {"every kind here", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice among ordinary kinds is random, so one draw could hit an allowed kind by
        // luck.
        for (int draw = 0; draw < 20; ++draw) {
            const auto kind = GardenVisitor::ChoiceKind([&c](int id) { return c.free.count(id) > 0; });
            if (c.possible.empty()) {
                EXPECT_FALSE(kind.has_value());
            } else {
                ASSERT_TRUE(kind.has_value());
                EXPECT_TRUE(c.possible.count(*kind)) << *kind;
            }
        }
    }
}

class GardenVisitorTest : public GardenWorld {
protected:
    // The next 50 % draw of the shared generator comes out as wanted.
    static void NextDraw(bool wanted) {
        // Seeds are tried from 1 upward until one gives the wanted result. The trial itself uses
        // up a draw, so the same seed is set again and the next caller gets that result.
        for (std::uint64_t seed = 1;; ++seed) {
            Util::SetRandomSeed(0, seed);
            if (Util::RandomTrue() != wanted) continue;
            Util::SetRandomSeed(0, seed);
            return;
        }
    }
    static void Choose(bool draw) {
        NextDraw(draw);
        LoadingSceneServices::choiceFreeChara();
    }
};

TEST_F(GardenVisitorTest, AVisitorComesToAnEmptyGardenStaysAndLeavesWhenTheGardenFills) {
    Choose(false);
    EXPECT_EQ(GardenScene::freeChara(), nullptr) << "a lost draw brings nobody";

    Choose(true);
    const auto visitor = GardenScene::freeChara();
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(SaveDataManager::freeChara(), visitor) << "the save's hook reads the garden's visitor";
    ASSERT_TRUE(Save().GetCharaId(visitor).has_value());
    EXPECT_TRUE(Save().GetCharaId(visitor)->IsMix()) << "the player's own kind comes first";

    EXPECT_TRUE(GardenVisitor::IsStillFree(Save(), visitor));
    Choose(true);
    EXPECT_EQ(GardenScene::freeChara(), visitor) << "a free visitor stays";

    // A creature on a plot: the garden is no longer empty.
    Save().AddField(0, true);
    Save().SetChara(0, Save().EntryChara(0, true), true);
    // The draw is won on purpose, so an absent visitor can only come from the filled garden.
    Choose(true);
    EXPECT_EQ(GardenScene::freeChara(), nullptr);
    EXPECT_FALSE(Save().GetCharaId(visitor).has_value()) << "its record leaves the save";
}

TEST_F(GardenVisitorTest, TheVisitorAndTheLostCreaturesWanderInTheGarden) {
    // The template has to be registered before the garden opens, since the creatures are made from
    // it during the start.
    UseFakeCreatures();
    Choose(true);
    ASSERT_NE(GardenScene::freeChara(), nullptr);
    ASSERT_NE(OpenGarden(), nullptr);
    const auto wanderers = engine::GameObject::FindGameObjectsWithTag("Character");
    ASSERT_EQ(wanderers.size(), 1u);
    EXPECT_EQ(wanderers[0]->GetComponent<FakeChara>()->key, GardenScene::freeChara());
}

}  // namespace
}  // namespace LocalApplication::gardentest
