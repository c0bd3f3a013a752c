/*
 * Drives a walker frame by frame and checks how it moves, turns, sounds and reports its arrival.
 * SetMove asks the path hook for corners, which the tests replace with fixed routes or an empty
 * one, and later frames carry the creature along them until the callback runs. The cases cover
 * walks that are replaced, stopped, finished early, disabled or begun from inside another walk's
 * callback. Rooms and forced walks do without the path hook.
 */
#include "game/creatures/walk/CharaMover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/creatures/walk/VectorEquality.h"
#include "game/creatures/walk/WalkerWorld.h"

namespace LocalApplication::walktest {

using engine::Vector3;

class CharaMoverTest : public WalkerWorld {};

TEST_F(CharaMoverTest, WalksEachSegmentAtItsSpeedTurningAtEachCorner) {
    // Right, then straight back in depth (equal x faces left), then left.
    const std::vector<Vector3> corners{{2, 0, 0}, {2, 0, 1.5f}, {0.5f, 0, 1.5f}};
    RouteThrough(corners);
    walker->SetSpeed(3.0f);
    int arrivals = 0;
    Vector3 whereArrived;
    // The requested height of 7 is not where the walk ends. The route's last corner is, and
    // movePosition reports that corner too.
    ASSERT_TRUE(walker->SetMove({0.5f, 7, 1.5f}, [&] {
        ++arrivals;
        // The position is taken inside the callback, which shows that the creature already stands
        // at the goal when its arrival is told.
        whereArrived = position();
    }));
    EXPECT_TRUE(walker->IsMove());
    EXPECT_TRUE(WalkSoundPlays());

    // The headless world runs at 30 frames a second, so speed 3 makes 0.1 units a frame.
    const float step = 3.0f / 30.0f;
    Vector3 last = position();
    int frames = 0;
    // The frame limit turns a walk that does not arrive into a failed check instead of an endless
    // loop.
    while (arrivals == 0 && frames < 200) {
        Frames(1);
        ++frames;
        const float moved = (position() - last).magnitude();
        // Never faster than the speed; what is left over at a corner is dropped.
        EXPECT_LE(moved, step + 1e-4f) << "frame " << frames;
        last = position();
    }
    ASSERT_EQ(arrivals, 1);
    EXPECT_TRUE(VectorEquality::Approximately(whereArrived, corners.back()));
    EXPECT_EQ(body->turns, (std::vector<bool>{true, false, false}));
    // 2 + 1.5 + 1.5 units at 0.1 a frame; float sums may need one more
    // frame per segment.
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 53);
    EXPECT_FALSE(walker->IsMove());
    EXPECT_FALSE(WalkSoundPlays());
    EXPECT_TRUE(VectorEquality::Approximately(walker->movePosition(), corners.back()));

    Frames(5);
    EXPECT_EQ(arrivals, 1) << "the arrival is told once";
}

TEST_F(CharaMoverTest, NoPathArrivesAtOnceWhereItStandsAndEndsTheWalk) {
    RouteThrough({{5, 0, 0}});
    PlaceAt({1, 0, 1});
    int firstArrivals = 0;
    walker->SetMove({5, 0, 0}, [&] { ++firstArrivals; });
    Frames(3);
    ASSERT_TRUE(walker->IsMove());
    const Vector3 midway = position();

    // An empty path means there is no way. SetMove then runs the callback before it returns, drops
    // the mover and leaves the creature where the earlier walk had brought it.
    CreatureServices::calculatePath = [](Vector3, Vector3, int) { return std::vector<Vector3>{}; };
    int arrivals = 0;
    walker->SetMove({-3, 0, 4}, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(walker->IsMove());
    EXPECT_EQ(walker->mover, nullptr);
    EXPECT_FALSE(WalkSoundPlays());
    Frames(60);
    EXPECT_EQ(position(), midway);
    EXPECT_EQ(firstArrivals, 0) << "the replaced walk's callback is dropped";
    EXPECT_EQ(walker->movePosition(), Vector3(0, 0, 0)) << "no path, no destination";

    // Told at once, the caller may send the creature on from the callback.
    walker->SetMove({-3, 0, 4}, [&] {
        // This inner SetMove runs while the outer one has not yet returned. The outer call must
        // therefore leave the walk alone after its callback, or the new destination would be lost.
        RouteThrough({{2, 0, 1}});
        walker->SetMove({2, 0, 1});
    });
    EXPECT_TRUE(walker->IsMove());
    EXPECT_EQ(walker->movePosition(), Vector3(2, 0, 1));
}

TEST_F(CharaMoverTest, AWalkShorterThanOneStepStillReadsAsWalkingForAFrame) {
    RouteThrough({{0.05f, 0, 0}});
    walker->SetSpeed(3.0f);
    bool arrived = false;
    walker->SetMove({0.05f, 0, 0}, [&] { arrived = true; });
    // The walk of 0.05 is shorter than the 0.1 covered in one frame, so it arrives in the first.
    // IsMove stays true until the next frame, so code that polls it once a frame still sees the
    // walk.
    Frames(1);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(walker->IsMove()) << "cleared only a frame later";
    Frames(1);
    EXPECT_FALSE(walker->IsMove());

    // A longer walk that is stopped clears at once.
    RouteThrough({{5, 0, 0}});
    walker->SetMove({5, 0, 0});
    Frames(2);
    walker->Stop();
    EXPECT_FALSE(walker->IsMove());
}

TEST_F(CharaMoverTest, ZeroLengthSegmentsAreWalkedWithoutDividingByZero) {
    PlaceAt({1, 0, 1});
    // The start is put in front of these corners, so the first two segments have no length.
    // Dividing by that length would give NaN, which would then stay in the position; hence the
    // check after each frame.
    RouteThrough({{1, 0, 1}, {1, 0, 1}, {2, 0, 1}});
    walker->SetSpeed(3.0f);
    bool arrived = false;
    walker->SetMove({2, 0, 1}, [&] { arrived = true; });
    for (int i = 0; i < 30 && !arrived; ++i) {
        Frames(1);
        ASSERT_FALSE(std::isnan(position().x));
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(position(), Vector3(2, 0, 1));

    // Standing still at speed 0 on a walk of no length: 0 of 0 is walked.
    RouteThrough({{2, 0, 1}});
    walker->SetSpeed(0.0f);
    arrived = false;
    walker->SetMove({2, 0, 1}, [&] { arrived = true; });
    Frames(1);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(std::isnan(position().x));
    EXPECT_EQ(position(), Vector3(2, 0, 1));
}

TEST_F(CharaMoverTest, RoomsWalkStraightToTheGround) {
    HedgehogScene::roomNumber = 2;
    // A decoy: if a room used the path hook, the creature would set off towards (99, 0, 99). The
    // two corners expected below are the start and the goal, with the goal's height of 5 brought
    // down to 0.
    RouteThrough({{99, 0, 99}});
    PlaceAt({0, 0, 0});
    walker->SetSpeed(10.0f);
    bool arrived = false;
    walker->SetMove({3, 5, -1}, [&] { arrived = true; });
    ASSERT_EQ(walker->corners.size(), 2u);
    Frames(30);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(position(), Vector3(3, 0, -1));
}

TEST_F(CharaMoverTest, ForcedWalksKeepTheHeightAndIgnoreTheFloor) {
    // With no path an ordinary SetMove would arrive on the spot. The forced walk does not depend
    // on one and rises from height 1 to 3 on its way.
    CreatureServices::calculatePath = [](Vector3, Vector3, int) { return std::vector<Vector3>{}; };
    PlaceAt({0, 1, 0});
    walker->SetSpeed(10.0f);
    bool arrived = false;
    walker->SetMoveForce({-2, 3, 0}, [&] { arrived = true; });
    // No frame has run yet, so the creature is turned when the walk is set up.
    EXPECT_EQ(body->turns, std::vector<bool>{false});
    Frames(30);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(position(), Vector3(-2, 3, 0));
}

TEST_F(CharaMoverTest, DisablingFreezesTheWalkSilentlyUntilEnabledAgain) {
    RouteThrough({{3, 0, 0}});
    walker->SetSpeed(3.0f);
    bool arrived = false;
    walker->SetMove({3, 0, 0}, [&] { arrived = true; });
    Frames(5);
    // Five of the thirty frames are walked by now. While disabled, the walk keeps its state and
    // still counts as moving, and the forty frames after enabling cover the remaining twenty-five.
    walker->SetMoverEnabled(false);
    EXPECT_FALSE(WalkSoundPlays());
    const Vector3 frozen = position();
    Frames(20);
    EXPECT_EQ(position(), frozen);
    EXPECT_TRUE(walker->IsMove());

    walker->SetMoverEnabled(true);
    Frames(40);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(position(), Vector3(3, 0, 0));
}

TEST_F(CharaMoverTest, FinishRunsTheCallbackAndAnArrivalMayStartTheNextWalk) {
    RouteThrough({{3, 0, 0}});
    int finished = 0;
    walker->SetMove({3, 0, 0}, [&] { ++finished; });
    Frames(2);
    walker->Finish();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(walker->IsMove());
    walker->Finish();
    EXPECT_EQ(finished, 1) << "nothing to finish without a walk";

    // Walking on from the arrival: the first walk's end must not stop it.
    walker->SetSpeed(6.0f);
    bool second = false;
    walker->SetMove({3, 0, 0}, [&] {
        // The route has to be replaced before the inner SetMove, because the path is fetched
        // during that call. The way back is 4 units at 0.2 a frame, so twenty of the sixty frames
        // are enough for it.
        RouteThrough({{-1, 0, 0}});
        walker->SetMove({-1, 0, 0}, [&] { second = true; });
    });
    Frames(60);
    EXPECT_TRUE(second);
    EXPECT_EQ(position(), Vector3(-1, 0, 0));
}

// A mask passed as an int arrives unchanged, a list of area numbers becomes one bit per area (3
// and 5 give 8 + 32 = 40), and with neither the mask is -1, which has all bits set. The empty path
// ends each walk at once, so the three calls do not disturb one another.
TEST_F(CharaMoverTest, AreaMaskFormsPassTheirMaskToThePath) {
    std::vector<int> masks;
    CreatureServices::calculatePath = [&](Vector3, Vector3, int mask) {
        masks.push_back(mask);
        return std::vector<Vector3>{};
    };
    const int areas[] = {3, 5};
    walker->SetMove({1, 0, 0}, 8);
    walker->SetMove({1, 0, 0}, std::span<const int>(areas));
    walker->SetMove({1, 0, 0});
    EXPECT_EQ(masks, (std::vector<int>{8, (1 << 3) | (1 << 5), -1}));
}

}  // namespace LocalApplication::walktest
