/*
 * Drives a creature's jump and its leaving of the garden through the engine's frame loop, checking
 * facing, animation, position and save record on the way. JumpAsync hands back a task that the
 * tests poll between calls to Frames, which is what moves game time on. ReturnBack is watched
 * through a Ref to the game object, which turns false once the creature is gone. The path it walks
 * comes from a static hook in CreatureServices that is reset after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/async/Task.h"
#include "game/creatures/body/BodyWorld.h"
#include "game/creatures/walk/JumpArc.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication::body_test {
namespace {

class CharacterMoveTest : public BodyWorld {
protected:
    void TearDown() override {
        // calculatePath is static and would outlive the test that sets it, while the test without
        // a path relies on finding none.
        CreatureServices::Reset();
        BodyWorld::TearDown();
    }
    // Frames until the task is done; -1 when it is not done within limit.
    static int FramesUntilDone(const engine::Task<void>& task, int limit = 400) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (task.IsCompleted()) return frames;
            Frames(1);
        }
        return -1;
    }
};

// The jump's length in game time follows the height of its control point:
// 1.5 times the drop, clamp(height^0.3 - 1.2, 0.2, 5) seconds.
TEST_F(CharacterMoveTest, JumpsLastByTheDropAndLandExactlyOnTheTarget) {
    // The target lies at height 0, so control heights are 1.5 times startHeight: a drop of 1 gives
    // 1.5^0.3 - 1.2 = -0.07 and is raised to 0.2, while 1.0e6 gives about 70 and is cut to 5.
    const struct {
        float startHeight;
        float seconds;  // flight, without the landing pause
        bool pause;
    } cases[] = {
        {0.0f, 0.2f, false},                                         // equal heights
        {1.0f, 0.2f, false},                                         // a small drop is still 0.2 s
        {100.0f / 1.5f, std::pow(100.0f, 0.3f) - 1.2f, true},       // 2.78 s
        {1.0e6f, 5.0f, true},                                        // never longer than 5 s
    };
    for (const auto& c : cases) {
        TestChara* chara = StartChara(PlantedChara());
        Frames(1);  // past the first frame's random turn
        const engine::Vector3 target{2.0f, 0.0f, 1.0f};
        chara->transform()->SetPosition({-1.0f, c.startHeight, 0.0f});
        engine::Task<void> jump = chara->JumpAsync(target);
        EXPECT_TRUE(chara->isRight) << "it faces the target";
        EXPECT_EQ(chara->anime->currentAnimName(), Character::WalkAnimation);
        int flight = 0;
        while (!(chara->transform()->position() == target) && flight < 400) {
            const engine::Vector3 p = chara->transform()->position();
            // A NaN never compares equal to the target, so without this check a broken arc would
            // show merely as a flight of 400 frames.
            ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
            Frames(1);
            ++flight;
        }
        EXPECT_NEAR(flight * kFrame, c.seconds, kFrame + 1e-4) << "from height " << c.startHeight;
        const int rest = FramesUntilDone(jump);
        if (c.pause) {
            EXPECT_NEAR(rest * kFrame, Character::LandingPauseSeconds, kFrame + 1e-4) << c.startHeight;
        } else {
            EXPECT_LE(rest, 1) << c.startHeight;
        }
        EXPECT_EQ(chara->anime->currentAnimName(), Character::WalkAnimation);
        engine::Object::Destroy(chara->gameObject());
        Save()->RemoveCharaData(chara->hash, false);
        Frames(1);
    }
}

TEST_F(CharacterMoveTest, AJumpUpwardsPutsTheCreatureOnTheTargetAtOnce) {
    TestChara* chara = StartChara(PlantedChara());
    chara->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    const engine::Vector3 target{1.0f, 2.0f, 0.0f};
    engine::Task<void> jump = chara->JumpAsync(target);
    EXPECT_TRUE(jump.IsCompleted());
    EXPECT_EQ(chara->transform()->position(), target);
    EXPECT_FALSE(chara->isRight);
    // The rise from 0 to 2 is a drop of -2, and 1.5 times that is the -3 passed here; a negative
    // height gives 0 rather than the 0.2 s minimum.
    EXPECT_EQ(JumpArc::Duration(-3.0f), 0.0f);
}

TEST_F(CharacterMoveTest, AJumpEndsWhenTheCreatureIsDestroyed) {
    TestChara* chara = StartChara(PlantedChara());
    chara->transform()->SetPosition({0.0f, 20.0f, 0.0f});
    engine::Task<void> jump = chara->JumpAsync({1.0f, 0.0f, 0.0f});
    Frames(2);
    engine::Object::Destroy(chara->gameObject());
    Frames(2);
    EXPECT_TRUE(jump.IsCompleted());
}

TEST_F(CharacterMoveTest, ReturnBackWithoutAPathDropsRecordAndCreatureAtOnce) {
    auto key = PlantedChara();
    engine::GameObject* holder = engine::GameObject::Create("Goods");
    TestChara* chara = StartChara(key);
    chara->transform()->SetParent(holder->transform(), true);
    // A Ref tests false once its object is destroyed, where a plain pointer would dangle. The
    // record goes inside the call to ReturnBack, the object with the next frame.
    engine::Ref<engine::GameObject> object(chara->gameObject());
    chara->ReturnBack();
    EXPECT_EQ(chara->transform()->parent(), nullptr);
    EXPECT_FALSE(Save()->GetCharaId(key));
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(CharacterMoveTest, ReturnBackWalksToTheEntryAndGoesThere) {
    const auto layout = GardenBackground::backgroundItem();
    ASSERT_NE(layout, nullptr);
    const engine::Vector3 entry = layout->EntryPos();
    // A path of just start and end makes the walk a straight line.
    CreatureServices::calculatePath = [](engine::Vector3 from, engine::Vector3 to, int areaMask) {
        EXPECT_EQ(areaMask, CharaMover::AllAreas);
        return std::vector<engine::Vector3>{from, to};
    };
    auto key = PlantedChara();
    TestChara* chara = StartChara(key);
    chara->transform()->SetPosition(entry + engine::Vector3(1.0f, 0.0f, 0.0f));
    // Switched off first, so that the later check proves ReturnBack turns it on.
    chara->mover->SetEnabled(false);
    engine::Ref<engine::GameObject> object(chara->gameObject());
    chara->ReturnBack();
    EXPECT_TRUE(chara->mover->enabled());
    EXPECT_EQ(chara->anime->currentAnimName(), Character::WalkAnimation);
    // The record is dropped when the walk begins, so a creature still walking in the scene no
    // longer counts in the save.
    EXPECT_FALSE(Save()->GetCharaId(key));
    Frames(2);
    ASSERT_TRUE(object) << "it is still walking";
    for (int i = 0; i < 300 && object; ++i) Frames(1);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace LocalApplication::body_test
