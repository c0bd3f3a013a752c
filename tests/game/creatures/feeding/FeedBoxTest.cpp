// The feed box on a running room: which dish is eaten when, what the
// creature gets, and what goes back to the player.
#include "game/creatures/feeding/FeedBox.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/feeding/FeedRefund.h"
#include "game/creatures/feeding/FeedWorld.h"
#include "game/data/master/ItemOds.h"

namespace LocalApplication::feedtest {
namespace {

// Makes the box's random waiting predictable. SeedFor repeats, on a generator of its own, the
// draws that CheckFeed makes and returns a seed with the wanted result; Reschedule then sets that
// seed and plans again. A test thus knows the wait beforehand and can bound its frames. meals and
// frame run on from the start of the test and are not reset by Reschedule.
class FeedBoxTest : public FeedWorld {
protected:
    // A generator seed whose first meal waits the short frames (or, with
    // false, some seconds below the limit), and that wait.
    static std::pair<std::uint64_t, float> SeedFor(bool frames, float below = 20.0f) {
        // Seed 0 is left out because it is the answer for a search without result.
        for (std::uint64_t s = 1; s < 100000; ++s) {
            Xorshift r(s);
            // The order must stay that of the box: one whole number decides between the short wait
            // and seconds, and the float for the seconds comes next from the same generator.
            // Another draw between them would make the predicted wait wrong.
            const bool quick = Util::RandomInt(r, 19) <= 9;
            if (quick && frames) return {s, 0.0f};
            if (quick || frames) continue;
            const float wait = Util::RandomFloat(r, FeedBox::MinMealSeconds, FeedBox::MaxMealSeconds);
            if (wait < below) return {s, wait};
        }
        return {0, 0.0f};
    }
    // Forgets the schedule the box made on its own and plans again from a
    // known generator state.
    static void Reschedule(FeedBox* box, std::uint64_t seed, bool isFirst = true) {
        // The running wait is stopped before its plan is dropped, and the seed is set before
        // CheckFeed, since that is where the draws are made.
        box->StopCheck();
        box->feed.reset();
        Util::SetRandomSeed(0, seed);
        box->CheckFeed(isFirst);
    }
    bool FramesUntilMeal(std::size_t count, int limit) {
        return FramesUntil([&] { return meals.size() >= count; }, limit);
    }
    // The fraction is dropped, 2.55 s giving 76 frames, so limits built on it add a few frames.
    static int Frames(double seconds) { return static_cast<int>(seconds * 30.0); }
};

// Layout 0: three holes, 0 and 1 making the one two-hole slot.
TEST_F(FeedBoxTest, AFlowerIsEatenWithTheNextFlowerOfItsSizeAndTheRestMovesUp) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const FlowerVariationOds* first = Flower(2);
    // Content with a single flower of size 2 still works, because a pair needs the same size, not
    // two different flowers.
    const FlowerVariationOds* other = Flower(2, 1) ? Flower(2, 1) : first;
    const SeedOds* seed = FreeSeed();
    Dishes({first->ItemId(), seed->ItemId(), other->ItemId()});
    Reschedule(box, SeedFor(true).first);
    ASSERT_TRUE(box->SettingFeed());
    EXPECT_EQ(box->feed->first, 0);

    ASSERT_TRUE(FramesUntilMeal(1, 20));
    EXPECT_EQ(meals[0].feed, first);
    EXPECT_EQ(meals[0].second, other);
    EXPECT_EQ(RoomDishes(), std::vector<int>{seed->ItemId()});
    // The seed is next, never on the short first-meal wait.
    ASSERT_TRUE(box->SettingFeed());
    // Places 0 and 2 leave together and the seed moves from 1 to 0, so the next plan must use its
    // place in the shortened row.
    EXPECT_EQ(box->feed->first, 0);
    EXPECT_EQ(box->feed->second, seed);
}

TEST_F(FeedBoxTest, NothingIsPendingWhenNoDishFitsAFreeSlot) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    // pending is the place in the row after unknown ids have left it. In the third case holes 0
    // and 1 are taken: the size 2 flower keeps place 0 but finds no slot, so the seed at 1 is due
    // for hole 2. In the last case 99999 is removed and the seed itself becomes 0.
    const struct {
        const char* name;
        std::vector<int> dishes;
        std::vector<int> taken;
        int pending;  // -1: none
    } cases[] = {
        {"size 4 without a four-hole slot", {Flower(4)->ItemId()}, {}, -1},
        {"size 2 with half its slot taken", {Flower(2)->ItemId()}, {0}, -1},
        {"a seed while any hole is free", {Flower(2)->ItemId(), FreeSeed()->ItemId()}, {0, 1}, 1},
        {"no free hole at all", {FreeSeed()->ItemId()}, {0, 1, 2}, -1},
        {"an unknown id is skipped", {99999, FreeSeed()->ItemId()}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int hole = 0; hole < 3; ++hole) Save().RemoveFlower(key, hole, true);
        TakeHoles(c.taken);
        Dishes(c.dishes);
        // The wait drawn from seed 7 does not matter, since the checks look at the dish chosen and
        // run no frames.
        Reschedule(box, 7);
        EXPECT_EQ(box->SettingFeed() ? box->feed->first : -1, c.pending);
    }
}

TEST_F(FeedBoxTest, ABigTreeWaitsForAWhollyEmptyBack) {
    // Layout 5 has twelve holes.
    FeedBox* box = OpenFeedRoom(5);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(Save().GetHolePositions(key)->Count(), 12);
    Dishes({Flower(10)->ItemId()});
    // Eleven holes stay free, more than the ten a tree covers, and it is still refused: a single
    // flower blocks it.
    TakeHoles({4});
    Reschedule(box, 7);
    EXPECT_FALSE(box->SettingFeed());
    Save().RemoveFlower(key, 4, true);
    Reschedule(box, 7);
    EXPECT_TRUE(box->SettingFeed());
}

TEST_F(FeedBoxTest, TheFirstMealComesAfterTenFramesOrSomeSecondsAndLaterOnesAfterSeconds) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const int seedId = FreeSeed()->ItemId();

    Dishes({seedId, seedId});
    Reschedule(box, SeedFor(true).first);
    const int start = frame;
    ASSERT_TRUE(FramesUntilMeal(1, 30));
    EXPECT_EQ(meals[0].frame - start, FeedBox::FirstMealFrames);
    // The next meal draws its seconds now.
    ASSERT_TRUE(box->SettingFeed());
    ASSERT_TRUE(FramesUntilMeal(2, Frames(FeedBox::MaxMealSeconds) + 5));
    EXPECT_GE(meals[1].frame - meals[0].frame, Frames(FeedBox::MinMealSeconds));

    // isFirst is still true for this plan, so a first meal too can take the long wait.
    const auto [slow, wait] = SeedFor(false);
    ASSERT_NE(slow, 0u);
    Dishes({seedId});
    Reschedule(box, slow);
    const int again = frame;
    // The count is three because meals still holds the two from the row before.
    ASSERT_TRUE(FramesUntilMeal(3, Frames(wait) + 5));
    EXPECT_NEAR(meals[2].frame - again, wait * 30.0, 2.0);
}

TEST_F(FeedBoxTest, AMealWaitingForOneRoomIsNotEatenInAnother) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    Dishes({FreeSeed()->ItemId()});
    // The long wait keeps the meal pending while the room number is changed.
    const auto [slow, wait] = SeedFor(false);
    Reschedule(box, slow);
    ASSERT_TRUE(box->SettingFeed());
    // The room number moves on while this box lives on.
    HedgehogScene::roomNumber = 1;
    Frames(Frames(wait) + 5);
    EXPECT_TRUE(meals.empty());
    HedgehogScene::roomNumber = 0;

    // A real room change takes the box with its scene; the dish stays.
    Reschedule(box, slow);
    ASSERT_NE(OpenRoom(1), nullptr);
    Frames(Frames(wait) + 5);
    EXPECT_TRUE(meals.empty());
    EXPECT_EQ(RoomDishes(), std::vector<int>{FreeSeed()->ItemId()});
}

// A creature that leaves while the room runs takes its dishes back to the
// player; a box that goes with a scene load or with the app keeps them.
TEST_F(FeedBoxTest, OnlyACreatureLeavingTheRunningSceneReturnsTheDishes) {
    const FlowerVariationOds* flower = Flower(1);
    const int dishes[] = {flower->ItemId(), flower->ItemId()};
    enum class Leave { WhileRunning, ByLoad, OutsideFrames };
    const struct {
        const char* name;
        Leave how;
        bool returned;
    } cases[] = {
        {"the creature left", Leave::WhileRunning, true},
        {"another room loaded", Leave::ByLoad, false},
        {"the app's teardown", Leave::OutsideFrames, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedBox* box = OpenFeedRoom(0);
        ASSERT_NE(box, nullptr);
        Save().SetItem(flower, 0, true);
        Dishes({dishes[0], dishes[1]});
        engine::GameObject* slot = box->gameObject();
        // The first and last cases make the same call and differ in when: inside a frame it counts
        // as the creature leaving, between frames as the app closing down. In the middle case the
        // box goes with its scene, so slot is not used.
        switch (c.how) {
            case Leave::WhileRunning: InFrame([slot] { slot->SetActive(false); }); break;
            case Leave::ByLoad: ASSERT_NE(OpenRoom(1), nullptr); break;
            case Leave::OutsideFrames: slot->SetActive(false); break;
        }
        EXPECT_EQ(RoomDishes().empty(), c.returned);
        EXPECT_EQ(Save().GetItemCount(flower->ItemId()), c.returned ? 2 : 0);
        // Two of the cases leave their dishes in the row, and the next one opens the room again
        // before it lays its own.
        Save().RemoveRoomAllFeed(0, true);
    }
}

TEST_F(FeedBoxTest, TheWholeRowGoesBackAsItemsUpToTheLimitAndAsSilverBeyond) {
    ASSERT_NE(OpenFeedRoom(0), nullptr);
    const FlowerVariationOds* flower = Flower(1);
    const SeedOds* seed = Seed(1);
    ASSERT_NE(seed, nullptr);
    const int price = flower->SellingPrice();
    ASSERT_GT(price, 0);
    const int f = flower->ItemId(), s = seed->ItemId(), free = FreeSeed()->ItemId();
    // The limit is 999 of an item. With 998 held, three flowers split into one item, making 999,
    // and two sold for 2 * price; with 999 held both are sold. In the mixed row two flowers and
    // three seeds are counted apart: 3 + 2 = 5 and 1 + 3 = 4. The free seed gives back neither
    // item nor silver.
    const struct {
        const char* name;
        std::vector<int> dishes;
        int heldFlower, heldSeed;
        int flowerAfter, seedAfter, silverGained;
    } cases[] = {
        {"998 held and three dishes", {f, f, f}, 998, 0, 999, 0, 2 * price},
        {"999 held", {f, f}, 999, 0, 999, 0, 2 * price},
        {"the free seed is dropped", {free, free}, 0, 0, 0, 0, 0},
        {"a mixed row", {f, s, f, s, s}, 3, 1, 5, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().SetItem(flower, c.heldFlower, true);
        Save().SetItem(seed, c.heldSeed, true);
        Save().SetSilver(100, true);
        Dishes(c.dishes);
        IFeedBox::returnAllFeeds(0);
        EXPECT_TRUE(RoomDishes().empty());
        EXPECT_EQ(Save().GetItemCount(f), c.flowerAfter);
        EXPECT_EQ(Save().GetItemCount(s), c.seedAfter);
        EXPECT_EQ(Save().GetSilver(), 100 + c.silverGained);
    }
}

TEST_F(FeedBoxTest, OneDishGoesBackAsAnItemOrAsSilverAtTheLimit) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const FlowerVariationOds* flower = Flower(1);
    const int f = flower->ItemId(), free = FreeSeed()->ItemId();
    const struct {
        const char* name;
        const IFeedOds* feed;
        int held, heldAfter, silverGained;
    } cases[] = {
        {"below the limit", flower, 5, 6, 0},
        {"at the limit", flower, 999, 999, flower->SellingPrice()},
        {"the free seed", FreeSeed(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().SetItem(flower, c.feed == flower ? c.held : 0, true);
        Save().SetSilver(100, true);
        Dishes({free, c.feed->ItemId(), f});
        box->RecoveryFeed(1, c.feed);
        // With the free seed in place 1 the row was {free, free, f}: just one of the two equal
        // dishes leaves, and the order of the rest holds.
        EXPECT_EQ(RoomDishes(), (std::vector<int>{free, f}));
        EXPECT_EQ(Save().GetItemCount(c.feed->ItemId()), c.heldAfter);
        EXPECT_EQ(Save().GetSilver(), 100 + c.silverGained);
    }
}

TEST_F(FeedBoxTest, DishIdsWithoutARowLeaveTheListWhenItIsRead) {
    ASSERT_NE(OpenFeedRoom(0), nullptr);
    const int seed = FreeSeed()->ItemId();
    // Reading also writes: the list without 99999 and -5 is stored, so places in the returned list
    // match those in the save. Equal ids are kept.
    Dishes({99999, seed, -5, seed});
    EXPECT_EQ(FeedBox::GetFeedIds(), (std::vector<int>{seed, seed}));
    EXPECT_EQ(RoomDishes(), (std::vector<int>{seed, seed}));
}

TEST_F(FeedBoxTest, TheBoxPictureFollowsTheDishGrade) {
    const ItemOds* dish = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeDish; });
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(FeedBox::spriteName(), "icon_esa_01");
    // One dish item in the player's stock is enough to change the picture, and the next call
    // already shows it.
    Save().SetItem(dish, 1, true);
    EXPECT_EQ(FeedBox::spriteName(), "icon_esa_02");
}

}  // namespace
}  // namespace LocalApplication::feedtest
