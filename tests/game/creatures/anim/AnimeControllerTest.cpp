/*
 * Drives an AnimeController through its public calls and reads the outcome from the AnimPlayer on
 * the figure below it, mostly from track 0. The figures are read from small JSON texts with known
 * frame ranges, so a test can work out how many frames a play lasts before it checks callbacks,
 * restarts or looping. The fixture puts the figure under its parent first and adds the controller
 * afterwards. Later tests swap the figure, leave it out, or move it out of the camera's view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimDataReader.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/anim/AnimeController.h"
#include "support/HeadlessWorld.h"

using namespace LocalApplication;
using engine::AnimPlayer;
using engine::GameObject;

namespace {

// "walk" is named twice so that look-ups must take the first; "blink" spans
// a single frame.
const char* kFigure = R"({
  "fps": 30,
  "cellMaps": [
    {"name": "skin", "texture": "skin", "cells": [
      {"name": "body", "uv": [0, 0, 0.5, 1], "size": [2, 2]},
      {"name": "sleepy", "uv": [0.5, 0, 1, 1], "size": [2, 2]}]},
    {"name": "ribbon", "texture": "ribbon", "cells": [
      {"name": "bow", "uv": [0, 0, 1, 1], "size": [1, 1]}]}
  ],
  "parts": [
    {"name": "body", "cell": "body", "position": [0, 1]},
    {"name": "bow", "cellMap": "ribbon", "cell": "bow", "position": [1, 2]}
  ],
  "animations": [
    {"name": "walk", "frames": [0, 3], "tracks": [
      {"part": "body", "position": [{"f": 0, "v": [0, 1]}, {"f": 3, "v": [3, 1]}]}]},
    {"name": "run", "frames": [0, 20], "tracks": [
      {"part": "body", "position": [{"f": 0, "v": [0, 1]}, {"f": 20, "v": [20, 1]}]}]},
    {"name": "blink", "frames": [5, 5], "tracks": []},
    {"name": "walk", "frames": [0, 1], "tracks": []}
  ]
})";

// Shares no animation or cell map name with the first figure, so a list left over from before a
// swap cannot pass for the new one.
const char* kOtherFigure = R"({
  "cellMaps": [{"name": "goods", "texture": "goods", "cells": [{"name": "box", "uv": [0, 0, 1, 1], "size": [1, 1]}]}],
  "parts": [{"name": "box", "cell": "box", "position": [0, 1]}],
  "animations": [{"name": "swing", "frames": [0, 9], "tracks": []}]
})";

GameObject* MakeFigure(const char* text, engine::Transform* parent) {
    GameObject* body = GameObject::Create("body");
    body->transform()->SetParent(parent, false);
    const engine::AnimReadResult read = engine::AnimDataReader::Read(text);
    // A parse error is reported with the reader's own message. It has to be an EXPECT, since
    // googletest's ASSERT macros return without a value and cannot be used in a function that
    // returns a pointer.
    EXPECT_TRUE(read.data) << read.error;
    body->AddComponent<AnimPlayer>()->SetData(read.data);
    return body;
}

class AnimeControllerTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        chara = GameObject::Create("chara");
        body = MakeFigure(kFigure, chara->transform());
        anime = chara->AddComponent<AnimeController>();
    }
    // Looks on the fixture's first body, whatever figure the controller uses now, so it may only
    // be called while that object still exists.
    AnimPlayer* player() const { return body->GetComponent<AnimPlayer>(); }
    // Returns a copy, so each check calls it again to see the current frame.
    engine::AnimTrack track() const { return player()->track(0); }

    GameObject* chara = nullptr;
    GameObject* body = nullptr;
    AnimeController* anime = nullptr;
};

TEST_F(AnimeControllerTest, NamesAndCurrentAnimationFollowTheFigure) {
    EXPECT_EQ(anime->AnimeNames(), (std::vector<std::string>{"walk", "run", "blink", "walk"}));
    EXPECT_EQ(anime->CellNames(), (std::vector<std::string>{"skin", "ribbon"}));
    EXPECT_EQ(anime->root(), player());
    EXPECT_TRUE(player()->planarDrawing());
    // The name occurs at 0 and 3, and the look-up must give the first.
    EXPECT_EQ(anime->GetAnimeId("walk"), 0);
    EXPECT_EQ(anime->GetAnimLength(), 4);
    EXPECT_FALSE(anime->isHaveAnime("swim"));
    EXPECT_EQ(anime->currentAnim(), -1);
    EXPECT_EQ(anime->currentAnimName(), "");

    // By name: endless from the first frame.
    anime->ChangeAnim("run");
    // "run" covers frames 0 to 20, which is 21 frames, so after 40 a single play would have ended.
    // That it is still current shows it loops; a play count of 0 stands for endless.
    Frames(40);
    EXPECT_EQ(anime->currentAnim(), 1);
    EXPECT_EQ(anime->currentAnimName(), "run");
    EXPECT_EQ(track().playCount, 0);

    // A name the figure lacks plays nothing: what played goes on.
    EXPECT_FALSE(anime->ChangeAnim("swim", 0, false, {}));
    EXPECT_EQ(anime->currentAnimName(), "run");

    // By index, endless; stopping leaves no current animation.
    anime->ChangeAnim(3, false);
    // The index reaches the second "walk", which a look-up by name cannot, so index and name are
    // checked separately.
    EXPECT_EQ(anime->currentAnim(), 3);
    EXPECT_EQ(anime->currentAnimName(), "walk");
    anime->StopAnim(false);
    EXPECT_EQ(anime->currentAnim(), -1);
    EXPECT_EQ(anime->currentAnimName(), "");
}

TEST_F(AnimeControllerTest, CallbackRunsOnceAfterTheCountedPlays) {
    std::vector<std::string> calls;
    auto second = [&calls] { calls.push_back("second"); };
    // Two plays of "walk" (4 frames each); the callback starts the next
    // animation with a callback of its own, which must survive.
    ASSERT_TRUE(anime->ChangeAnim("walk", 2, [&] {
        // The handler for "run" is installed while the one for "walk" is still being called. If
        // the finished handler were cleared after the call instead of before it, the new one would
        // be lost and "second" would never arrive.
        calls.push_back("first");
        anime->ChangeAnim("run", second);
    }));
    // Two plays take 8 frames. After 5 the first play is over but not the second, and after 9 both
    // are. "run" then needs 21 frames, so 22 more bring its single callback.
    Frames(5);
    EXPECT_TRUE(calls.empty()) << "called after the first play";
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(anime->currentAnimName(), "run");
    Frames(22);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(player()->hasPlayEndHandler());
}

TEST_F(AnimeControllerTest, EndlessPlayDropsAnEarlierCallback) {
    int called = 0;
    auto count = [&called] { ++called; };
    anime->ChangeAnim("walk", count);  // once, with a callback
    // Started before any frame has run, so the earlier callback is still waiting. The endless play
    // must drop that one and also refuse the one it is given.
    anime->ChangeAnim(0, 0, count);    // endless: a callback is never kept
    EXPECT_FALSE(player()->hasPlayEndHandler());
    Frames(20);
    anime->ChangeAnim("walk", count);
    anime->ChangeAnim(0, 1, AnimeController::CallBack{});  // counted, no callback
    EXPECT_FALSE(player()->hasPlayEndHandler());
    // Twenty frames are several times the 4 of "walk", so a callback left behind would have fired
    // by now. The counter is read once at the end and covers both halves of the test.
    Frames(20);
    EXPECT_EQ(called, 0);
}

TEST_F(AnimeControllerTest, RandomOffsetStaysInTheFirstHalfOfTheRange) {
    // A fixed seed makes the 50 draws the same on every run, so the check that some start lies
    // beyond the first frame cannot fail by chance.
    Util::SetRandomSeed(0, 12345u);
    float latest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        anime->ChangeAnim("run", true);
        EXPECT_GE(track().startFrame, 0.0f);
        // Half of the 20 frames between first and last is 10. "blink" runs from 5 to 5, so half
        // its span is 0; the start is counted from the range's own beginning, which is why 0 and
        // not 5 is expected.
        EXPECT_LE(track().startFrame, 10.0f);
        latest = std::max(latest, track().startFrame);
        anime->ChangeAnim("blink", true);
        EXPECT_EQ(track().startFrame, 0.0f);
    }
    EXPECT_GT(latest, 0.0f) << "never started off the first frame";
    anime->ChangeAnim("run", false);
    EXPECT_EQ(track().startFrame, 0.0f);
}

TEST_F(AnimeControllerTest, ChangeTexRestartsOnlyWhatPlays) {
    auto skin = std::make_shared<engine::Texture2D>(4, 4);
    // The texture is replaced even though nothing plays, but no animation may be started as a side
    // effect.
    anime->ChangeTex(1, skin);
    EXPECT_EQ(player()->cellMapTexture(1), skin);
    EXPECT_EQ(anime->currentAnim(), -1) << "nothing played, so nothing is issued";

    anime->ChangeAnim("run", 0, false, {});
    anime->ChangeAnimSpeed(2.0f);
    Frames(5);
    // The track must have left frame 0 first, otherwise the zero expected after the texture change
    // would prove nothing about a restart.
    ASSERT_GT(track().frame, 0.0f);
    auto other = std::make_shared<engine::Texture2D>(8, 8);
    anime->ChangeTex(0, other);
    EXPECT_EQ(player()->cellMapTexture(0), other);
    // The restart goes back to the first frame but keeps the animation, the endless count and the
    // doubled rate.
    EXPECT_EQ(track().frame, 0.0f);
    EXPECT_EQ(track().animation, 1);
    EXPECT_EQ(track().playCount, 0);
    EXPECT_EQ(track().rate, 2.0f);
}

TEST_F(AnimeControllerTest, ChangeCellByIndexAndName) {
    Frames(1);  // Start finds the root
    anime->ChangeCell(0, "sleepy", true);
    EXPECT_EQ(player()->pose(0).cell, 1);
    anime->ChangeCell(0, 0, 0, true);
    EXPECT_EQ(player()->pose(0).cell, 0);
    // A cell name that the figure lacks leaves the cell shown before in place.
    anime->ChangeCell(0, "missing", true);
    EXPECT_EQ(player()->pose(0).cell, 0);
}

TEST_F(AnimeControllerTest, ChangePrefabSwapsOrRemovesTheFigure) {
    // Asks about the old figure before the swap, so the lists read afterwards show that the
    // controller does not hold on to earlier answers.
    ASSERT_EQ(anime->GetAnimLength(), 4);
    anime->ChangeAnim("run");

    const engine::Object::Template goods = [](engine::Transform* parent) { return MakeFigure(kOtherFigure, parent); };
    anime->ChangePrefab(goods, true);
    EXPECT_EQ(anime->AnimeNames(), (std::vector<std::string>{"swing"}));
    EXPECT_EQ(anime->CellNames(), (std::vector<std::string>{"goods"}));
    ASSERT_NE(anime->root(), nullptr);
    // The old figure is removed only by the next frame, so player() can still be called here;
    // after the Frames below it no longer can.
    EXPECT_NE(anime->root(), player());
    EXPECT_EQ(anime->currentAnim(), -1) << "frozen";
    Frames(1);
    EXPECT_EQ(chara->transform()->childCount(), 1) << "the old figure is gone";

    // An empty template takes the figure away without a new one. The controller forgets its root
    // and names at once, while the child object goes with the next frame.
    anime->ChangePrefab({}, false);
    EXPECT_EQ(anime->root(), nullptr);
    EXPECT_TRUE(anime->AnimeNames().empty());
    EXPECT_TRUE(anime->CellNames().empty());
    EXPECT_FALSE(anime->ChangeAnim(0, 0, false, {}));
    Frames(1);
    EXPECT_EQ(chara->transform()->childCount(), 0);
}

TEST_F(AnimeControllerTest, WithoutAFigureNothingPlaysAndNothingFails) {
    GameObject* empty = GameObject::Create("empty");
    auto* bare = empty->AddComponent<AnimeController>();
    Frames(1);
    EXPECT_EQ(bare->root(), nullptr);
    // With no player to drive, the call reports failure, and the calls after it must pass quietly
    // without a root.
    EXPECT_FALSE(bare->ChangeAnim("walk", 1, false, [] {}));
    bare->ChangeTex(0, std::make_shared<engine::Texture2D>(2, 2));
    bare->ChangeAnimSpeed(2.0f);
    bare->StopAnim(true);
    EXPECT_EQ(bare->currentAnim(), -1);
    EXPECT_EQ(bare->currentAnimName(), "");
    EXPECT_TRUE(bare->AnimeNames().empty());
}

// A camera of size 5 at the origin sees both figures until they are moved
// far to the right; only the one marked isBackground rests there.
TEST_F(AnimeControllerTest, BackgroundFigureRestsWhileOffScreen) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition(engine::Vector3(0, 0, -10));
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(5);
    GameObject* guest = GameObject::Create("guest");
    GameObject* guestBody = MakeFigure(kFigure, guest->transform());
    guest->AddComponent<AnimeController>();
    // Must be set before the first frame, since Start sets up the watchers there. The guest keeps
    // the default and serves as the comparison.
    anime->isBackground = true;
    Frames(1);  // Start: Init and the watchers

    struct Figure {
        AnimeController* anime;
        GameObject* object;
        AnimPlayer* player;
        bool rests;
    };
    const Figure figures[] = {{anime, chara, player(), true},
                              {guest->GetComponent<AnimeController>(), guest, guestBody->GetComponent<AnimPlayer>(), false}};
    for (const Figure& f : figures) f.anime->ChangeAnim("run");
    // Gives how far the track moved over some frames. A loop that wraps in between makes the
    // difference negative, so callers compare with zero rather than ask for a positive value.
    const auto advanced = [](const Figure& f, int frames) {
        const float before = f.player->track(0).frame;
        Frames(frames);
        return f.player->track(0).frame - before;
    };
    Frames(3);
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.object->name());
        EXPECT_NE(advanced(f, 2), 0.0f);
        f.object->transform()->SetPosition(engine::Vector3(100, 0, 0));
        // The controller needs a frame to notice that the figure has left the view. At x 100 it
        // lies far outside a camera that sees 5 units up and down.
        Frames(1);
        EXPECT_EQ(f.player->enabled(), !f.rests);
        EXPECT_EQ(advanced(f, 3) != 0.0f, !f.rests);
        f.object->transform()->SetPosition(engine::Vector3(0, 0, 0));
        // Coming back into view must wake the player within one frame, and playback goes on
        // without a new ChangeAnim call.
        Frames(1);
        EXPECT_TRUE(f.player->enabled());
        EXPECT_NE(advanced(f, 2), 0.0f);
    }
}

}  // namespace
