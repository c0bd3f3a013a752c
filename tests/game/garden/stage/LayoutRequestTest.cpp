/*
 * Follows a request for a layout screen from SetLayoutAsync until the screen opens or the request
 * is dropped. The fixture registers small loaders for the garden, the rooms and a shop without a
 * stage, and Load switches between them and runs the frames a request needs to react. Screens
 * count their entries and exits in the fixture. The waiting request and layoutStatus are static
 * and survive a scene change, which is the behaviour under test and also the reason each test has
 * to end with both cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/core/UtilScene.h"
#include "StageWorld.h"

namespace LocalApplication::stage_test {
namespace {

using State = HedgehogScene::LayoutStateBase;

// Kept outside the screens so the numbers outlive them and add up over several screens of one
// kind.
struct Counts {
    int enters = 0;
    int exits = 0;
};

// Two kinds of layout screen that count their entries and exits.
template <int Kind>
class Screen : public State {
public:
    // Kind is not used in the body. It makes ScreenA and ScreenB different types, and the type
    // decides whether a request asks for the screen already open.
    explicit Screen(Counts* counts) : counts_(counts) {}
    void Enter() override { ++counts_->enters; }
    void Exit() override {
        // The base's own exit still runs, and the count is added after it.
        State::Exit();
        ++counts_->exits;
    }

private:
    // Points into the fixture, whose TearDown lets go of the screens while the counts still exist.
    Counts* counts_;
};
using ScreenA = Screen<0>;
using ScreenB = Screen<1>;

class LayoutRequestTest : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        // Stage scenes as the scene loader reaches them: the garden sets
        // its room number to -1 itself, a room keeps the one it was given.
        for (const char* name : {"Garden", "Room"}) {
            engine::SceneManager::Register(name, [garden = std::string(name) == "Garden"] {
                // The number has to be right before the stage is created, since it tells whether
                // this is the garden or a room.
                if (garden) HedgehogScene::roomNumber = -1;
                Util::GetMainCanvasObject(true);
                CameraController* cc = StageSceneParts::BuildCamera();
                auto* stage = engine::GameObject::Create("Stage")->AddComponent<TestStage>();
                StageSceneParts::BuildSceneUi(stage, cc);
            });
        }
        // A canvas and no stage, so a request made here can do nothing but wait.
        engine::SceneManager::Register("Shop", [] { Util::GetMainCanvasObject(true); });
    }
    void TearDown() override {
        // A request still waiting would otherwise open its screen in a later test.
        State::DropLayoutRequest();
        HedgehogScene::layoutStatus = nullptr;
        StageWorld::TearDown();
    }

    void Load(const std::string& scene, int room = -1) {
        // Set before loading, because the room's loader keeps whatever number it finds. For other
        // scenes the argument is ignored.
        if (scene == "Room") HedgehogScene::roomNumber = room;
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        // The switch, the request's look at the new stage, the stage's step.
        Frames(3);
    }
    // Forget lets the request run on without being awaited. With its stage present it sets
    // layoutStatus before the call returns; otherwise it waits over the following frames.
    static void Request(std::shared_ptr<State> state, int stage) { State::SetLayoutAsync(std::move(state), stage).Forget(); }
    static const State* Current() { return HedgehogScene::layoutStatus ? HedgehogScene::layoutStatus->current().get() : nullptr; }

    Counts a;
    Counts b;
};

TEST_F(LayoutRequestTest, WithTheStageHereTheLaterOrSameScreenIsDroppedAndAnotherSwitches) {
    TestStage* stage = BuildStage();
    // Held here so that its address can be compared later: a second ScreenA has the same type but
    // not the same address.
    auto first = std::make_shared<ScreenA>(&a);
    Request(first, State::GardenStage);
    Request(std::make_shared<ScreenB>(&b), State::GardenStage);
    EXPECT_NE(HedgehogScene::layoutStatus, nullptr);
    EXPECT_FALSE(HedgehogScene::isLayoutMode()) << "not before the scene's next step";
    EXPECT_FALSE(stage->sceneUi->activeSelf());

    Frame();
    ASSERT_TRUE(HedgehogScene::isLayoutMode());
    EXPECT_EQ(Current(), first.get()) << "of two requests in one frame the later one goes";
    EXPECT_EQ(b.enters, 0);

    Request(std::make_shared<ScreenA>(&a), State::GardenStage);
    Frame();
    EXPECT_EQ(Current(), first.get()) << "the screen already open is not opened again";
    EXPECT_EQ(a.enters, 1);

    // Unlike the ScreenB request above, this one arrives when ScreenA has already been entered, so
    // it switches: one exit for A, one entry for B.
    Request(std::make_shared<ScreenB>(&b), State::GardenStage);
    Frame();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(typeid(*Current()), typeid(ScreenB));
    EXPECT_EQ(a.exits, 1);
    EXPECT_EQ(b.enters, 1);
}

// In the row for another room, the shop asks for room 2, loading room 1 drops the request, and
// room 2 then starts with nothing to open.
TEST_F(LayoutRequestTest, ARequestOpensOnlyOnItsOwnStageAndGoesWithAnyOtherSceneFirst) {
    struct Step {
        std::string scene;
        int room;
    };
    struct Case {
        const char* name;
        int startRoom;  // below -1: start in the shop
        std::vector<int> requests;
        std::vector<Step> loads;
        bool opens;
    };
    const Case cases[] = {
        {"a garden request made in a room opens in the garden", 1, {State::GardenStage}, {{"Garden", -1}}, true},
        {"a trip to the shop drops it", 1, {State::GardenStage}, {{"Shop", -1}, {"Garden", -1}}, false},
        {"another room than the one asked for drops it", -2, {2}, {{"Room", 1}, {"Room", 2}}, false},
        {"from the shop into the room asked for", -2, {2}, {{"Room", 2}}, true},
        {"a newer request replaces the waiting one", -2, {State::GardenStage, 3}, {{"Room", 3}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.startRoom >= -1) {
            Load(c.startRoom < 0 ? "Garden" : "Room", c.startRoom);
        } else {
            Load("Shop");
        }
        // While waiting, the newer request wins: the garden is asked for, then room 3, and room 3
        // opens. With the stage present it is the earlier one that stays.
        for (const int stage : c.requests) Request(std::make_shared<ScreenA>(&a), stage);
        Frame();
        EXPECT_EQ(HedgehogScene::layoutStatus, nullptr) << "it waits while its stage is not here";
        EXPECT_TRUE(State::hasLayoutRequest());
        for (const Step& step : c.loads) Load(step.scene, step.room);
        EXPECT_EQ(HedgehogScene::isLayoutMode(), c.opens);
        // False in both outcomes, since opening uses the request up just as a wrong scene drops
        // it.
        EXPECT_FALSE(State::hasLayoutRequest());
        if (c.opens) {
            auto* stage = dynamic_cast<TestStage*>(State::scene());
            ASSERT_NE(stage, nullptr);
            EXPECT_FALSE(stage->sceneUi->activeSelf()) << "the stage's own UI hides";
        }
        // Clears the mode for the next row, which starts by loading its own scene.
        HedgehogScene::EndLayoutMode();
    }
}

TEST_F(LayoutRequestTest, EndingLayoutModeForgetsAWaitingRequestAndOneNotYetEntered) {
    Load("Shop");
    Request(std::make_shared<ScreenA>(&a), State::GardenStage);
    State::DropLayoutRequest();
    Load("Garden");
    EXPECT_FALSE(HedgehogScene::isLayoutMode());

    auto* stage = dynamic_cast<TestStage*>(State::scene());
    ASSERT_NE(stage, nullptr);
    Request(std::make_shared<ScreenA>(&a), State::GardenStage);
    // Dropped between the request, which has already hidden the UI, and the step that would enter
    // the screen. The UI must return and no entry may be counted.
    State::DropLayoutRequest();
    EXPECT_EQ(HedgehogScene::layoutStatus, nullptr);
    EXPECT_TRUE(stage->sceneUi->activeSelf()) << "the stage's UI comes back";
    Frame();
    EXPECT_EQ(a.enters, 0);

    // Asked for late in the frame in which the scene goes, before its next
    // step: the next stage starts with layout mode off.
    bool armed = true;
    engine::PlayerLoop::Add(engine::FramePhase::PostLateUpdate, [this, &armed] {
        // The callback stays in the player loop and runs every frame; without this guard it would
        // request and reload each time.
        if (!armed) return;
        armed = false;
        Request(std::make_shared<ScreenA>(&a), State::GardenStage);
        engine::SceneManager::LoadScene("Garden");
    });
    Frames(3);
    EXPECT_FALSE(armed);
    EXPECT_EQ(HedgehogScene::layoutStatus, nullptr);
    EXPECT_EQ(a.enters, 0);
}

}  // namespace
}  // namespace LocalApplication::stage_test
