/*
 * Checks the widget that shows how far a flower has grown and whether it has been watered. The
 * tests put a flower on a creature's hole, give it to a timer made from the template, then move
 * the clock and run a frame so that the timer's loops can redraw the gauge and the can. The clock
 * stands still otherwise, so each fill and colour follows from the time passed. The remaining
 * tests cover blooms, empty holes, disabling, and objects destroyed while the loops run.
 */
#include "game/creatures/flowers/FlowerTimer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "game/core/UtilScene.h"
#include "game/creatures/flowers/FlowerTimerPrefab.h"
#include "game/creatures/flowers/FlowerWorld.h"

namespace LocalApplication::flowers_test {
namespace {

// Id of a variation that takes twelve hours to grow; the fills expected below are worked out from
// that length.
constexpr int kTwelveHours = 34;

// Compares the channels, alpha included, with a small tolerance, as colours are floats and may not
// come back exactly.
bool SameColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// Each limit belongs to the colour above it: 0.19 is red but 0.2 is yellow, and 0.49 is yellow but
// 0.5 is blue.
TEST(FlowerTimerColorTest, RedThenYellowFromAFifthThenBlueFromHalf) {
    const struct {
        float fill;
        engine::Color color;
    } cases[] = {{0.0f, FlowerTimer::red},    {0.19f, FlowerTimer::red},   {0.2f, FlowerTimer::yellow},
                 {0.49f, FlowerTimer::yellow}, {0.5f, FlowerTimer::blue}, {1.0f, FlowerTimer::blue}};
    for (const auto& c : cases) EXPECT_TRUE(SameColor(FlowerTimer::GaugeColor(c.fill), c.color)) << c.fill;
}

class FlowerTimerTest : public FlowerWorld {
protected:
    void SetUp() override {
        FlowerWorld::SetUp();
        FlowerTimerPrefab::Register();
    }
    // A timer from the template showing the flower; null when the template
    // lacks a part.
    static FlowerTimer* TimerFor(TestFlower* flower) {
        engine::GameObject* go = Util::Instantiate(FlowerTimerPrefab::kName, Util::GetSafeArea()->transform());
        FlowerTimer* timer = go ? go->GetComponent<FlowerTimer>() : nullptr;
        // ASSERT cannot be used in a function that returns a value, so a missing part is reported
        // by EXPECT and signalled by null, which the caller has to check.
        EXPECT_TRUE(timer && timer->timer && timer->waterIcon);
        if (!timer || !timer->timer || !timer->waterIcon) return nullptr;
        timer->SetFlower(flower);
        return timer;
    }
};

TEST_F(FlowerTimerTest, TheGaugeFillsWithTheGrownShareAndChangesColour) {
    TestFlower* flower = MakeFlower(PlantedChara(), 0, Growing(Variation(kTwelveHours)));
    FlowerTimer* timer = TimerFor(flower);
    ASSERT_NE(timer, nullptr);
    // Fill is the grown share of twelve hours: 648 minutes left is 10.8 hours, so 1.2 of 12 are
    // done, or 0.1; 504 minutes left gives 3.6 of 12, or 0.3. The times left must fall from case
    // to case, because the loop reaches each one by moving the clock forward.
    const struct {
        TimeSpan left;
        float fill;
        engine::Color color;
    } cases[] = {
        {TimeSpan::FromMinutes(648), 0.1f, FlowerTimer::red},
        {TimeSpan::FromMinutes(504), 0.3f, FlowerTimer::yellow},
        {TimeSpan::FromHours(6), 0.5f, FlowerTimer::blue},
        {TimeSpan::FromHours(1), 11.0f / 12.0f, FlowerTimer::blue},
    };
    for (const auto& c : cases) {
        Pass(flower->finishTime - c.left - UtcNow());
        Frame();
        EXPECT_NEAR(timer->timer->fillAmount(), c.fill, 1e-3f) << c.left.TotalHours();
        EXPECT_TRUE(SameColor(timer->timer->color(), c.color)) << c.left.TotalHours();
    }
    // The last case left one hour, so this goes an hour past the finish; the fill must stop at 1.
    Pass(TimeSpan::FromHours(2));
    Frame();
    EXPECT_FLOAT_EQ(timer->timer->fillAmount(), 1.0f);
    EXPECT_TRUE(SameColor(timer->timer->color(), FlowerTimer::blue));
}

TEST_F(FlowerTimerTest, ABloomShowsAFullBlueGaugeAtOnceAndAnEmptyHoleHidesTheWidget) {
    auto chara = PlantedChara();
    TestFlower* bloom = MakeFlower(chara, 0, Bloomed(Variation(kTwelveHours)));
    FlowerTimer* timer = TimerFor(bloom);
    ASSERT_NE(timer, nullptr);
    // No frame has run since SetFlower, so the first drawing has to happen inside that call and
    // not wait for the loops.
    EXPECT_FLOAT_EQ(timer->timer->fillAmount(), 1.0f);
    EXPECT_TRUE(SameColor(timer->timer->color(), FlowerTimer::blue));
    EXPECT_TRUE(timer->gameObject()->activeSelf());

    TestFlower* empty = MakeFlower(chara, 1, nullptr);
    // The same timer is handed on from a bloom to a hole without a record, so the switch must also
    // stop what was running for the earlier flower.
    timer->SetFlower(empty);
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(FlowerTimerTest, TheCanTurnsWhiteWhenWateredAndGreyAtFiveNextMorning) {
    auto chara = PlantedChara();
    // Noon lies after that day's change at 5:00, so the watering lasts until 5:00 on the 11th. The
    // two checks one second apart pin that limit, and midnight in between must not dry the can.
    MoveTo(Local(2024, 3, 10, 12, 0));
    TestFlower* flower = MakeFlower(chara, 0, Growing(Variation(kTwelveHours)));
    FlowerTimer* timer = TimerFor(flower);
    ASSERT_NE(timer, nullptr);
    Frame();
    EXPECT_TRUE(SameColor(timer->waterIcon->color(), FlowerTimer::dryColor));
    flower->Watering(nullptr);
    Frame();
    EXPECT_TRUE(SameColor(timer->waterIcon->color(), FlowerTimer::wateredColor));
    MoveTo(Local(2024, 3, 11, 4, 59, 59));
    Frame();
    EXPECT_TRUE(SameColor(timer->waterIcon->color(), FlowerTimer::wateredColor));
    MoveTo(Local(2024, 3, 11, 5, 0));
    Frame();
    EXPECT_TRUE(SameColor(timer->waterIcon->color(), FlowerTimer::dryColor));
}

TEST_F(FlowerTimerTest, DisablingHidesGaugeAndBackgroundWithoutRestarting) {
    TestFlower* flower = MakeFlower(PlantedChara(), 0, Growing(Variation(kTwelveHours)));
    FlowerTimer* timer = TimerFor(flower);
    ASSERT_NE(timer, nullptr);
    Frame();
    auto* background = timer->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(background, nullptr);

    timer->SetEnabled(false);
    // The background sits on the timer's own object, so only its image is switched off;
    // deactivating the whole object is kept for empty holes. The gauge is a separate object and
    // can be deactivated.
    EXPECT_FALSE(background->enabled());
    EXPECT_FALSE(timer->timer->gameObject()->activeSelf());
    timer->SetEnabled(true);
    EXPECT_TRUE(background->enabled());
    EXPECT_TRUE(timer->timer->gameObject()->activeSelf());
    EXPECT_TRUE(timer->IsRunning());
    // The loops kept going meanwhile.
    Pass(TimeSpan::FromHours(7));
    Frame();
    // Seven of twelve hours is a fill of about 0.58, past the half, so blue shows that the gauge
    // still follows the clock after being disabled and enabled.
    EXPECT_TRUE(SameColor(timer->timer->color(), FlowerTimer::blue));
}

TEST_F(FlowerTimerTest, ADestroyedFlowerOrTimerEndsTheLoops) {
    TestFlower* flower = MakeFlower(PlantedChara(), 0, Growing(Variation(kTwelveHours)));
    FlowerTimer* timer = TimerFor(flower);
    ASSERT_NE(timer, nullptr);
    Frame();
    engine::Object::Destroy(flower->gameObject());
    // The frames let the destruction take effect and give the loops a chance to meet the missing
    // flower; from then on the timer reports null instead of a dangling pointer.
    Frames(3);
    EXPECT_EQ(timer->Flower(), nullptr);
    engine::Object::Destroy(timer->gameObject());
    // Nothing is checked after this: the test passes if the frames run through without the loops
    // touching the destroyed timer.
    Frames(3);
}

}  // namespace
}  // namespace LocalApplication::flowers_test
