/*
 * Checks how a flower on a creature's back ages, withers, is watered, hurried on and cut, and how
 * it shows its stages. The first two tests try the day and sprinkler sums on plain values; the
 * others put a saved record into a hole and work on the flower object made for it. A flower's
 * stage comes from its finish time, its growth time and the clock, so most tests move the clock
 * and ask again. Where an action changes the plant, the saved record is often read back as well,
 * since object and save must agree. Withering also needs the opening tutorial finished.
 */
#include "game/creatures/flowers/FlowerBase.h"

#include <gtest/gtest.h>

#include "game/creatures/flowers/FlowerWorld.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/GrowthData.h"

namespace LocalApplication::flowers_test {
namespace {

// Variation 34 is of a kind that grows in 12 hours, 25 in 4, 1 in 30 minutes.
constexpr int kTwelveHours = 34;
constexpr int kFourHours = 25;

TEST(FlowerDayTest, GameDaysStartAtFiveAndCalendarDaysAtMidnight) {
    // Noon lies away from both day borders, so it gives a sure number for 10 March to measure the
    // cases against.
    const int D = FlowerBase::CalendarDay(DateTime(2024, 3, 10, 12, 0, 0, DateTimeKind::Local));
    const struct {
        int hour, minute, second;
        int calendar, game;
    } cases[] = {
        {0, 0, 0, D, D - 1}, {4, 59, 59, D, D - 1}, {5, 0, 0, D, D}, {23, 59, 59, D, D},
    };
    // The two counts differ for five hours a day: at 04:59:59 the calendar already says D while
    // the game still says D - 1, and at 05:00:00 they meet again.
    for (const auto& c : cases) {
        const DateTime at(2024, 3, 10, c.hour, c.minute, c.second, DateTimeKind::Local);
        EXPECT_EQ(FlowerBase::CalendarDay(at), c.calendar) << at;
        EXPECT_EQ(FlowerBase::GameDay(at), c.game) << at;
    }
}

// The saving is growth times percent over 100, with fractions of a second kept: 33 % of 7 s is
// 2,310 ms, and 20 % of 12 h, or 720 min, is 144 min. No growth or no percent saves nothing. Ticks
// are compared, so a result rounded to whole seconds would fail.
TEST(FlowerDayTest, SprinklerSavesItsShareOfTheGrowthToTheMillisecond) {
    const struct {
        TimeSpan growth;
        int percent;
        TimeSpan saving;
    } cases[] = {
        {TimeSpan::FromHours(10), 20, TimeSpan::FromHours(2)},
        {TimeSpan::FromHours(12), 20, TimeSpan::FromMinutes(144)},
        {TimeSpan::FromHours(1), 33, TimeSpan::FromMilliseconds(1'188'000)},
        {TimeSpan::FromSeconds(7), 33, TimeSpan::FromMilliseconds(2'310)},
        {TimeSpan::FromHours(3), 0, TimeSpan()},
        {TimeSpan(), 40, TimeSpan()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FlowerBase::SprinklerSaving(c.growth, c.percent).Ticks(), c.saving.Ticks())
            << c.growth.TotalSeconds() << " s at " << c.percent << " %";
    }
}

class FlowerBaseTest : public FlowerWorld {};

TEST_F(FlowerBaseTest, StageFollowsTheRemainingShareOfTheGrowthTime) {
    auto chara = PlantedChara();
    TestFlower* flower = MakeFlower(chara, 0, Growing(Variation(kTwelveHours)));
    // The cases below are written for twelve hours; if the variation's growth time changed, this
    // line says so before they fail one by one.
    ASSERT_EQ(flower->growthTime, TimeSpan::FromHours(12));
    const struct {
        TimeSpan elapsed;
        FlowerState state;
    } cases[] = {
        {TimeSpan(), FlowerState::Sprout},
        {TimeSpan::FromHours(6), FlowerState::Sprout},  // exactly half left
        {TimeSpan::FromHours(6) + TimeSpan::FromSeconds(1), FlowerState::Bud},
        {TimeSpan::FromHours(12) - TimeSpan::FromSeconds(1), FlowerState::Bud},
        {TimeSpan::FromHours(12), FlowerState::Flower},
        {TimeSpan::FromHours(12) + TimeSpan::FromSeconds(1), FlowerState::Flower},
    };
    const DateTime start = UtcNow();
    for (const auto& c : cases) {
        // Each elapsed time counts from the start, not from the case before, so the clock is moved
        // by just the difference. From 6 h to 6 h 1 s it advances one second.
        clock->Advance(start + c.elapsed - UtcNow());
        // The bud needs less than half of the time left. At 6 of 12 hours the share is exactly a
        // half and the plant is still a sprout; one second later it is a bud. At 12 hours nothing
        // is left and it blooms.
        EXPECT_EQ(flower->growthState(), c.state) << c.elapsed.TotalSeconds() << " s";
        EXPECT_EQ(flower->IsGrowthing(), c.state != FlowerState::Flower) << c.elapsed.TotalSeconds() << " s";
    }
    // A flower without a record has no stage by either reading, whatever its times were before.
    flower->SetData(nullptr);
    EXPECT_EQ(flower->growthState(), FlowerState::None);
    EXPECT_EQ(flower->flowerState(), FlowerState::None);
}

// A bloom withers once the later of its bloom and watering days plus two
// lies before today's calendar day, counted from midnight; the bloom day is
// a game day, so a bloom before 05:00 belongs to the day before.
TEST_F(FlowerBaseTest, BloomsWitherFromMidnightOfTheThirdCalendarDay) {
    // Withering is held back until the tutorial is over, so without this the second half of each
    // case would fail.
    FinishTutorial();
    auto chara = PlantedChara();
    // The first bloom belongs to game day 10; two more make 12, so it withers as the 13th begins.
    // The second opens at 03:00 on the 20th, which is still game day 19, and so withers one
    // calendar day sooner after its date, as the 22nd begins.
    const struct {
        DateTime bloom;
        DateTime lastFresh;
        DateTime firstWithered;
    } cases[] = {
        {Local(2024, 3, 10, 10, 0), Local(2024, 3, 12, 23, 59, 59), Local(2024, 3, 13, 0, 0)},
        {Local(2024, 3, 20, 3, 0), Local(2024, 3, 21, 23, 59, 59), Local(2024, 3, 22, 0, 0)},
    };
    for (const auto& c : cases) {
        MoveTo(c.bloom);
        TestFlower* flower = MakeFlower(chara, 0, Bloomed(Variation(kTwelveHours)));
        MoveTo(c.lastFresh);
        EXPECT_EQ(flower->flowerState(), FlowerState::Flower) << c.bloom;
        MoveTo(c.firstWithered);
        EXPECT_TRUE(flower->IsWithered()) << c.bloom;
        EXPECT_EQ(flower->flowerState(), FlowerState::Wither) << c.bloom;
        // Withering shows in flowerState() alone; growthState() goes by the growth time and still
        // says the plant has bloomed.
        EXPECT_EQ(flower->growthState(), FlowerState::Flower) << c.bloom;
        // Watering brings it back.
        flower->Watering(nullptr);
        EXPECT_EQ(flower->flowerState(), FlowerState::Flower) << c.bloom;
    }
}

TEST_F(FlowerBaseTest, NothingWithersBeforeTheOpeningTutorialIsOver) {
    auto chara = PlantedChara();
    TestFlower* flower = MakeFlower(chara, 0, Bloomed(Variation(kTwelveHours)));
    MoveTo(Local(2024, 3, 15, 12, 0));
    EXPECT_EQ(flower->flowerState(), FlowerState::Flower);
    // The clock does not move between the two checks. The same old bloom turns withered as soon as
    // the tutorial ends, so the state is worked out when asked and not stored.
    FinishTutorial();
    EXPECT_EQ(flower->flowerState(), FlowerState::Wither);
}

TEST_F(FlowerBaseTest, WateringCountsOncePerGameDayStartingAtFive) {
    auto chara = PlantedChara();
    TestFlower* flower = MakeFlower(chara, 0, Growing(Variation(kTwelveHours)));
    const ItemOds* can = Item(ItemOds::TypeSprinkler, 20);
    ASSERT_NE(can, nullptr);

    // Four in the morning on 10 March still belongs to the game day of the 9th, and that is the
    // day the watering must be written under.
    MoveTo(Local(2024, 3, 10, 4, 0));
    const int dayBefore = FlowerBase::GameDay(Local(2024, 3, 10, 4, 0));
    flower->Watering(nullptr);
    EXPECT_EQ(flower->wateredDate, dayBefore);
    EXPECT_TRUE(flower->IsWatered());
    std::shared_ptr<Save::GrowthData> stored;
    ASSERT_TRUE(Save::GrowthData::IsGrowthData(Record(chara, 0), stored));
    EXPECT_EQ(stored->WateredDate, dayBefore);

    // The same game day: even the can changes nothing.
    const DateTime finish = flower->finishTime;
    MoveTo(Local(2024, 3, 10, 4, 59, 59));
    flower->Watering(can);
    EXPECT_EQ(flower->finishTime, finish);
    EXPECT_EQ(flower->wateredDate, dayBefore);

    // One second after the last try a new game day begins, so the plant counts as dry and can be
    // watered again.
    MoveTo(Local(2024, 3, 10, 5, 0));
    EXPECT_FALSE(flower->IsWatered());
    flower->Watering(nullptr);
    EXPECT_EQ(flower->wateredDate, dayBefore + 1);
    EXPECT_TRUE(flower->IsWatered());
    // Watering without a can marks the day but leaves the finish time alone.
    EXPECT_EQ(flower->finishTime, finish);
}

TEST_F(FlowerBaseTest, TheCanTakesItsShareOffAGrowingPlantOnly) {
    auto chara = PlantedChara();
    const ItemOds* can = Item(ItemOds::TypeSprinkler, 20);
    ASSERT_NE(can, nullptr);
    TestFlower* growing = MakeFlower(chara, 0, Growing(Variation(kTwelveHours)));
    const DateTime finish = growing->finishTime;
    growing->Watering(can);
    // 20 % of the twelve-hour growth is 144 minutes. The flower was planted just now, but the
    // share is taken of the full growth time, not of what is left.
    EXPECT_EQ(growing->finishTime, finish - TimeSpan::FromMinutes(144));
    std::shared_ptr<Save::GrowthData> stored;
    ASSERT_TRUE(Save::GrowthData::IsGrowthData(Record(chara, 0), stored));
    EXPECT_EQ(stored->FinishTime, growing->finishTime);
    EXPECT_TRUE(growing->IsWatered());

    TestFlower* bloomed = MakeFlower(chara, 1, Bloomed(Variation(kTwelveHours)));
    const DateTime bloomedFinish = bloomed->finishTime;
    bloomed->Watering(can);
    // A bloom has no growth left to shorten, so its finish stays put, yet the watering itself
    // still counts and is saved, as it is what holds off withering.
    EXPECT_EQ(bloomed->finishTime, bloomedFinish);
    EXPECT_TRUE(bloomed->IsWatered());
    std::shared_ptr<Save::FlowerData> flower;
    ASSERT_TRUE(Save::FlowerData::IsFlowerData(Record(chara, 1), flower));
    EXPECT_EQ(flower->WateredDate, bloomed->wateredDate);
}

TEST_F(FlowerBaseTest, AmpouleMovesTheBloomByItsHoursOrFinishesWithinSeconds) {
    const ItemOds* ampoule = Item(ItemOds::TypeAmpoule, 6);
    ASSERT_NE(ampoule, nullptr);
    // The ampoule takes six hours off. With 7 h left, 1 h remains. With 5 h or 4 h left it would
    // overshoot, so the plant is set to finish shortly instead: in one second from the bud, in two
    // from the sprout, which has a stage more to pass through.
    const struct {
        int variation;
        TimeSpan elapsed;
        TimeSpan expectedLeft;  // after the ampoule
        FlowerState before;
    } cases[] = {
        {kTwelveHours, TimeSpan::FromHours(5), TimeSpan::FromHours(1), FlowerState::Sprout},  // 7 h left
        {kTwelveHours, TimeSpan::FromHours(7), TimeSpan::FromSeconds(1), FlowerState::Bud},   // 5 h left
        {kFourHours, TimeSpan(), TimeSpan::FromSeconds(2), FlowerState::Sprout},              // 4 h left
    };
    auto chara = PlantedChara();
    // Each case gets a hole of its own, because the clock keeps running from case to case and an
    // earlier plant must not be read in place of the new one.
    int hole = 0;
    for (const auto& c : cases) {
        TestFlower* flower = MakeFlower(chara, hole, Growing(Variation(c.variation)));
        Pass(c.elapsed);
        ASSERT_EQ(flower->growthState(), c.before) << c.variation;
        EXPECT_TRUE(flower->GiveAmpoule(*ampoule)) << c.variation;
        EXPECT_EQ((flower->finishTime - UtcNow()).Ticks(), c.expectedLeft.Ticks()) << c.variation;
        std::shared_ptr<Save::GrowthData> stored;
        ASSERT_TRUE(Save::GrowthData::IsGrowthData(Record(chara, hole), stored));
        EXPECT_EQ(stored->FinishTime, flower->finishTime) << c.variation;
        ++hole;
    }
    // The sprout finished within seconds goes through the bud.
    TestFlower* quick = MakeFlower(chara, hole, Growing(Variation(kFourHours)));
    ASSERT_TRUE(quick->GiveAmpoule(*ampoule));
    // The growth time has to shrink along with the finish. Two seconds left out of four hours
    // would be far below half, and the plant would be a bud at once without showing the sprout.
    EXPECT_EQ(quick->growthTime, TimeSpan::FromSeconds(2));
    // After 1.5 s half a second of the two is left, a quarter, which makes a bud. Another 0.6 s
    // goes past the end and it blooms.
    Pass(TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(quick->growthState(), FlowerState::Bud);
    Pass(TimeSpan::FromMilliseconds(600));
    EXPECT_EQ(quick->growthState(), FlowerState::Flower);
    // A bloom takes no ampoule.
    EXPECT_FALSE(quick->GiveAmpoule(*ampoule));
}

TEST_F(FlowerBaseTest, AmpouleIsRefusedForAFlowerOfNoOwnCreature) {
    const ItemOds* ampoule = Item(ItemOds::TypeAmpoule, 6);
    ASSERT_NE(ampoule, nullptr);
    auto chara = PlantedChara();
    TestFlower* flower = MakeFlower(chara, 0, Growing(Variation(kTwelveHours)));
    // Without the creature's hash the flower belongs to none of the player's creatures. The
    // ampoule must then be refused before anything changes, which the unchanged finish time shows.
    flower->hash = nullptr;
    const DateTime finish = flower->finishTime;
    EXPECT_FALSE(flower->GiveAmpoule(*ampoule));
    EXPECT_EQ(flower->finishTime, finish);
    // An empty hole is refused too: a null record leaves nothing to hurry on.
    TestFlower* empty = MakeFlower(chara, 1, nullptr);
    EXPECT_FALSE(empty->GiveAmpoule(*ampoule));
}

TEST_F(FlowerBaseTest, OnlyAFreshBloomIsCutIntoTheInventory) {
    FinishTutorial();
    auto chara = PlantedChara();
    const FlowerVariationOds* variation = Variation(kTwelveHours);
    TestFlower* growing = MakeFlower(chara, 0, Growing(variation));
    TestFlower* withered = MakeFlower(chara, 1, Bloomed(variation));
    MoveTo(Local(2024, 3, 14, 12, 0));
    // Made after the clock has moved, so this bloom dates from 14 March, while the one in hole 1
    // dates from before the move and has had time to wither.
    TestFlower* fresh = MakeFlower(chara, 2, Bloomed(variation));
    // The move may have carried the first plant past its twelve hours, so it is given one more
    // hour to go. With 1 of 12 hours left it is a bud and not yet ready to cut.
    growing->SetTime(UtcNow() + TimeSpan::FromHours(1), TimeSpan::FromHours(12));
    ASSERT_EQ(withered->flowerState(), FlowerState::Wither);

    const int held = Save()->GetItemCount(variation->ItemId());
    // A refused cut must leave both sides alone: the record stays in its hole and the stock does
    // not rise.
    EXPECT_FALSE(growing->Cut());
    EXPECT_FALSE(withered->Cut());
    EXPECT_NE(Record(chara, 0), nullptr);
    EXPECT_NE(Record(chara, 1), nullptr);
    EXPECT_EQ(Save()->GetItemCount(variation->ItemId()), held);

    // A successful cut does both halves at once: the hole is emptied and one flower of that
    // variation is added to the stock.
    EXPECT_TRUE(fresh->Cut());
    EXPECT_EQ(Record(chara, 2), nullptr);
    EXPECT_EQ(Save()->GetItemCount(variation->ItemId()), held + 1);
}

TEST_F(FlowerBaseTest, LoadingReadsEachKindOfRecord) {
    auto chara = PlantedChara();
    const FlowerVariationOds* variation = Variation(kTwelveHours);
    // At 03:00 the calendar day and the game day differ, so the check on createdDate further down
    // can tell which of the two is used: it is the calendar day.
    MoveTo(Local(2024, 3, 10, 3, 0));
    const int calendarToday = FlowerBase::CalendarDay(Local(2024, 3, 10, 3, 0));

    TestFlower* flower = MakeFlower(chara, 4, Growing(variation, 1005));
    EXPECT_EQ(flower->holeId, 4);
    EXPECT_EQ(flower->variationData, variation);
    // A growing record brings the kind's longest stem, while a bloomed record, further down,
    // brings the length saved with it.
    EXPECT_EQ(flower->stemLength, variation->Kind()->MaxStemLength());
    EXPECT_EQ(flower->finishTime, UtcNow() + TimeSpan::FromHours(12));
    EXPECT_EQ(flower->growthTime, TimeSpan::FromHours(12));
    // While growing, the flower is shown under the id from its record, 1005 here; once bloomed, it
    // goes under its own variation's item id.
    EXPECT_EQ(flower->displayId, 1005);
    EXPECT_EQ(flower->createdDate, calendarToday);
    EXPECT_EQ(flower->wateredDate, 0);

    // An hour passes so that the finish time of the new record, which is simply the present
    // moment, cannot be mistaken for a value left from the first.
    Pass(TimeSpan::FromHours(1));
    // The two day numbers are chosen far apart, so a mix-up of the watering day, two days ago, and
    // the creation day, 700000, would be noticed.
    auto bloomed = Save::FlowerData::CreateData(*variation, Save::GrowthType::FromFlower, calendarToday - 2, 700000);
    bloomed->Length = StemLength::Long;
    flower->SetData(bloomed);
    EXPECT_EQ(flower->variationData, variation);
    EXPECT_EQ(flower->stemLength, StemLength::Long);
    EXPECT_EQ(flower->finishTime, UtcNow());
    EXPECT_EQ(flower->growthTime, TimeSpan());
    EXPECT_EQ(flower->displayId, variation->ItemId());
    EXPECT_EQ(flower->createdDate, 700000);
    EXPECT_EQ(flower->wateredDate, calendarToday - 2);
    EXPECT_EQ(flower->growthState(), FlowerState::Flower);

    const int initsBefore = flower->inits;
    flower->SetData(nullptr);
    EXPECT_EQ(flower->variationData, nullptr);
    // Clearing a filled flower sets it up once more, now as empty; the dates go to 0 and the
    // display id to -1.
    EXPECT_EQ(flower->inits, initsBefore + 1);
    EXPECT_EQ(flower->wateredDate, 0);
    EXPECT_EQ(flower->createdDate, 0);
    EXPECT_EQ(flower->displayId, -1);
    // The stem length is not reset with the rest: it keeps the value of the last record.
    EXPECT_EQ(flower->stemLength, StemLength::Long);
    // Clearing an empty flower again sets nothing up.
    flower->SetData(nullptr);
    EXPECT_EQ(flower->inits, initsBefore + 1);
}

TEST_F(FlowerBaseTest, TheWatcherShowsEachNewStageAndHandlesTheBloomFirst) {
    auto chara = PlantedChara();
    TestFlower* flower = MakeFlower(chara, 0, Growing(Variation(kTwelveHours), 1005));
    Frame();
    EXPECT_EQ(flower->inits, 1);
    EXPECT_EQ(flower->shown, std::vector<FlowerState>{FlowerState::Sprout});
    // After 7 of 12 hours five are left, less than half, so the watcher has one new stage to show.
    Pass(TimeSpan::FromHours(7));
    Frames(2);
    EXPECT_EQ(flower->shown, (std::vector<FlowerState>{FlowerState::Sprout, FlowerState::Bud}));
    // The bloom handling is counted separately and must not run for a mere change from sprout to
    // bud.
    EXPECT_EQ(flower->checks, 0);
    EXPECT_EQ(flower->displayId, 1005);
    Pass(TimeSpan::FromHours(6));
    Frames(2);
    EXPECT_EQ(flower->shown,
              (std::vector<FlowerState>{FlowerState::Sprout, FlowerState::Bud, FlowerState::Flower}));
    // Thirteen hours in all have passed and the plant has bloomed. Two frames have run since, yet
    // the bloom was handled once and its stage shown once.
    EXPECT_EQ(flower->checks, 1);
    EXPECT_EQ(flower->displayId, Variation(kTwelveHours)->ItemId());
    // A new record is noticed without a new object.
    flower->SetData(Growing(Variation(kFourHours)));
    Frames(2);
    EXPECT_EQ(flower->shown.back(), FlowerState::Sprout);
}

TEST_F(FlowerBaseTest, TheGiftScreenShowsTheStageOnceWithoutWatching) {
    // Set before the flower is made, so that its first look at the scene already finds the gift
    // screen.
    MenuHooks::isShareScene = [] { return true; };
    auto chara = PlantedChara();
    TestFlower* flower = MakeFlower(chara, 0, Growing(Variation(kTwelveHours)));
    Frame();
    EXPECT_EQ(flower->shown, std::vector<FlowerState>{FlowerState::Sprout});
    // Thirteen hours would take a watched plant through bud and bloom. Here the list of shown
    // stages stays at the first sprout, and the bloom is not handled either.
    Pass(TimeSpan::FromHours(13));
    Frames(3);
    EXPECT_EQ(flower->shown, std::vector<FlowerState>{FlowerState::Sprout});
    EXPECT_EQ(flower->checks, 0);
}

}  // namespace
}  // namespace LocalApplication::flowers_test
