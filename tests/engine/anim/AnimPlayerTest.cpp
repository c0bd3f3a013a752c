/*
 * Checks AnimPlayer by counting frames: a test starts tracks with Play, advances the world with
 * Frames, then reads back transforms, poses, mesh vertices or track state. SetUp gives each test a
 * new object carrying the same figure. The expected numbers rest on two clips: the walk lasts ten
 * frames and moves the body's x from 0 to 9, and the nod lasts four and turns it 10 degrees a
 * frame up to 30. Changing either clip in the fixture shifts the numbers here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using namespace animtest;

namespace {

class AnimPlayerTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        // The base goes first, because the object below is created into the world it prepares.
        HeadlessWorld::SetUp();
        body = GameObject::Create("body");
        player = body->AddComponent<AnimPlayer>();
        player->SetData(Figure());
    }
    float BodyX() const { return player->part(kBody)->localPosition().x; }
    // Measures what is drawn: a hidden part shows up as missing vertices while its child object
    // stays.
    std::size_t Vertices() const { return player->meshFilter()->mesh()->vertices().size(); }

    // Plain pointers that the fixture never frees. A test that has to know whether an object still
    // lives takes a Ref instead.
    GameObject* body = nullptr;
    AnimPlayer* player = nullptr;
};

TEST_F(AnimPlayerTest, PartsAreTheFirstChildrenInTheirOrderAndSwapInPlace) {
    Transform* root = body->transform();
    ASSERT_EQ(root->childCount(), 4);
    EXPECT_EQ(root->GetChild(1)->name(), "back");
    EXPECT_EQ(root->GetChild(2)->name(), "ribbon");
    EXPECT_EQ(root->GetChild(2)->localPosition(), Vector3(1, 2, 0));

    // A part keyed to the zero vector is hidden: locators read it, drawn
    // parts leave the mesh.
    EXPECT_EQ(Vertices(), 8u);
    player->Play(0, kDive, 1);
    Frames(2);
    EXPECT_EQ(root->GetChild(1)->localPosition(), Vector3::zero());
    EXPECT_EQ(Vertices(), 4u);

    // Swapping to a figure of two parts keeps the first objects, renames
    // them and takes the surplus out at once.
    Transform* first = root->GetChild(0);
    // Copied before it is edited, so the data Figure() handed out keeps its parts and animations.
    auto smaller = std::make_shared<AnimData>(*Figure());
    smaller->parts.resize(2);
    smaller->parts[1].name = "locator";
    smaller->animations.clear();
    player->SetData(smaller);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(0), first);
    EXPECT_EQ(root->GetChild(1)->name(), "locator");
    EXPECT_EQ(player->currentAnimation(0), -1);
    // The new data has no animations, so the walk's index is out of range and Play answers false.
    EXPECT_FALSE(player->Play(0, kWalk));
}

TEST_F(AnimPlayerTest, PlayCountStartFrameAndRate) {
    // The walk has frames 0 to 9, so one play from 0 runs out on the tenth step and two plays on
    // the twentieth. From frame 4 at rate 2, four steps reach 4 + 8 = 12, which wraps to 12 - 10 =
    // 2. At rate 0.5, ten steps reach frame 5.
    const struct {
        int playCount;
        float startFrame, rate;
        int frames;
        float x;
        bool playing;
    } cases[] = {
        {0, 0, 1, 25, 5, true},   // endless wraps
        {2, 0, 1, 19, 9, true},   // second play on its last frame
        {2, 0, 1, 20, 9, false},  // done: holds the last frame
        {1, 4, 1, 5, 9, true},
        {1, 4, 1, 6, 9, false},
        {0, 4, 2, 4, 2, true},    // wraps to the range's first frame, not the start
        {1, 0, 0.5f, 10, 5, true},
        {1, 20, 1, 0, 9, true},   // start clamped into the range
        {1, 2, NAN, 3, 2, true},  // a rate that is no number stands still
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playCount << " " << c.startFrame << " " << c.rate << " " << c.frames);
        // The cases share one player without a reset, so Play must replace whatever the previous
        // case left. The case that runs no frames still expects x = 9, so Play itself has to apply
        // the pose.
        ASSERT_TRUE(player->Play(0, kWalk, c.playCount, c.startFrame, c.rate));
        Frames(c.frames);
        EXPECT_FLOAT_EQ(BodyX(), c.x);
        EXPECT_EQ(player->isPlaying(0), c.playing);
        EXPECT_EQ(player->currentAnimation(0), c.playing ? kWalk : -1);
    }
    EXPECT_FALSE(player->Play(0, 7));
    EXPECT_FALSE(player->Play(5, kWalk));
}

TEST_F(AnimPlayerTest, ReissuedPlayKeepsWhatItDoesNotGive) {
    player->Play(0, kWalk, 3, 2, 2);
    // The request names only a rate. The animation, the three plays and the start frame 2 must
    // come from the call before, and the track goes back to that start.
    player->Play(0, AnimPlayer::PlayRequest{.rate = 1.0f});
    const AnimTrack t = player->track(0);
    EXPECT_EQ(t.animation, kWalk);
    EXPECT_EQ(t.playCount, 3);
    EXPECT_FLOAT_EQ(t.frame, 2);
    Frames(1);
    EXPECT_FLOAT_EQ(BodyX(), 3);
    player->SetRate(0, 3);  // no restart
    // At rate 3 the track goes from 3 to 6; a restart from frame 2 would have given 5.
    Frames(1);
    EXPECT_FLOAT_EQ(BodyX(), 6);
}

TEST_F(AnimPlayerTest, PlayEndHandlerRunsOnceAfterTheLastPlayAndCanChainAnother) {
    std::vector<int> calls;
    player->SetPlayEndHandler([&](int track) {
        calls.push_back(track);
        // The handler replaces itself while it is running and still reads its captures below, so
        // the player must keep the old closure alive until the call returns.
        player->SetPlayEndHandler([&](int) {
            calls.push_back(100);
            return true;
        });
        player->Play(0, kNod, 1);
        return true;
    });
    player->Play(0, kWalk, 2);
    // Two plays of ten frames end on frame 20, so nothing may be reported at 19.
    Frames(19);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, std::vector<int>{0});
    EXPECT_EQ(player->currentAnimation(0), kNod);
    Frames(4);
    EXPECT_EQ(calls, (std::vector<int>{0, 100}));
    EXPECT_FLOAT_EQ(player->pose(kBody).rotation, 30);  // held on the last frame
    Frames(10);
    EXPECT_EQ(calls.size(), 2u);

    // Endless play never reports an end.
    player->Play(0, kNod, 0);
    // Thirty frames pass the end of the four-frame nod seven times; the second handler, still set,
    // would add 100 if one of them counted.
    Frames(30);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimPlayerTest, ATrackRestartedByAnEarlierHandlerOfTheFrameIsNotReported) {
    std::vector<int> ends;
    player->SetPlayEndHandler([&](int track) {
        ends.push_back(track);
        // Both nods end in the same frame. Restarting track 1 while track 0 is being reported
        // cancels track 1's pending report, and its new play is reported four frames later.
        if (track == 0) player->Play(1, kNod, 1);
        return true;
    });
    player->Play(0, kNod, 1);
    player->Play(1, kNod, 1);
    Frames(4);
    EXPECT_EQ(ends, std::vector<int>{0});
    Frames(4);
    EXPECT_EQ(ends, (std::vector<int>{0, 1}));
}

TEST_F(AnimPlayerTest, PlayEndHandlerDecidesWhetherTheFigureStays) {
    // A Ref turns false once its object is destroyed, so it can be tested where a plain pointer
    // could not.
    Ref<GameObject> kept = body;
    player->SetPlayEndHandler([](int) { return true; });
    player->Play(0, kNod, 1);
    Frames(6);
    EXPECT_TRUE(kept);

    GameObject* once = GameObject::Create("effect");
    auto* effect = once->AddComponent<AnimPlayer>();
    effect->SetData(Figure());
    // Returning false from the handler gives up the whole object, not just the track.
    effect->SetPlayEndHandler([](int) { return false; });
    effect->Play(0, kNod, 1);
    Ref<GameObject> gone = once;
    Frames(4);
    EXPECT_FALSE(gone);
}

TEST_F(AnimPlayerTest, StopAllHoldsThePoseOrJumpsToTheEnd) {
    player->Play(0, kWalk);
    player->Play(1, kNod);
    Frames(3);
    player->StopAll();
    Frames(3);
    EXPECT_EQ(player->currentAnimation(0), -1);
    EXPECT_EQ(player->currentAnimation(1), -1);
    EXPECT_FLOAT_EQ(BodyX(), 3);
    EXPECT_FLOAT_EQ(player->pose(kBody).rotation, 30);

    player->Play(0, kWalk);
    Frames(3);
    // The jump is applied inside the call: x is read as 9 with no frame run in between.
    player->StopAll(true);
    EXPECT_FLOAT_EQ(BodyX(), 9);
}

TEST_F(AnimPlayerTest, LaterTracksWinOnlyOnTheChannelsTheyKey) {
    player->Play(0, kWalk);
    player->Play(1, kNod);
    Frames(2);
    EXPECT_EQ(player->currentAnimation(0), kWalk);
    EXPECT_EQ(player->currentAnimation(1), kNod);
    // The nod keys no position, so track 1 leaves the x = 2 of track 0 alone and adds only its
    // rotation.
    EXPECT_FLOAT_EQ(BodyX(), 2);
    EXPECT_FLOAT_EQ(player->pose(kBody).rotation, 20);
    EXPECT_NEAR(player->part(kBody)->localEulerAngles().z, 20, 1e-3);
}

TEST_F(AnimPlayerTest, ADisabledRootDoesNoPerFrameWork) {
    player->Play(0, kWalk);
    Frames(2);
    player->SetEnabled(false);
    // Taken by value, since a reference would follow the mesh and compare it with itself.
    const auto mesh = player->meshFilter()->mesh()->vertices();
    Frames(5);
    EXPECT_FLOAT_EQ(BodyX(), 2);
    EXPECT_FLOAT_EQ(player->track(0).frame, 2);
    EXPECT_EQ(player->meshFilter()->mesh()->vertices().front(), mesh.front());
    player->SetEnabled(true);
    // Time spent disabled is not caught up: the walk goes on from 2 to 4 instead of jumping to 9.
    Frames(2);
    EXPECT_FLOAT_EQ(BodyX(), 4);
}

TEST_F(AnimPlayerTest, ACellOverrideLastsUntilTheAnimationShowsAnotherUnlessFixed) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        player->Play(0, kDive, 1);
        // The override shows map 1, cell 0, while the dive's key on its second frame asks for map
        // 0, cell 1, so the two outcomes differ in both fields.
        ASSERT_TRUE(player->SetPartCell(kBody, 1, 0, fixed));
        EXPECT_EQ(player->pose(kBody).cellMap, 1);
        Frames(1);
        EXPECT_EQ(player->pose(kBody).cellMap, 1);
        Frames(1);  // the dive keys "blink"
        EXPECT_EQ(player->pose(kBody).cellMap, fixed ? 1 : 0);
        EXPECT_EQ(player->pose(kBody).cell, fixed ? 0 : 1);
        player->ClearPartCell(kBody);
    }
    // Refused in turn: a map, a cell and a part that the figure does not have.
    EXPECT_FALSE(player->SetPartCell(kBody, 2, 0, false));
    EXPECT_FALSE(player->SetPartCell(kBody, 0, 2, false));
    EXPECT_FALSE(player->SetPartCell(9, 0, 0, false));
}

TEST_F(AnimPlayerTest, PlanarDrawingIsAcceptedAndChangesNothing) {
    player->SetPlanarDrawing(true);
    EXPECT_TRUE(player->planarDrawing());
    player->Play(0, kWalk);
    Frames(1);
    EXPECT_FLOAT_EQ(BodyX(), 1);
}

}  // namespace
