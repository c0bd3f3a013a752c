#pragma once
// A stage to test on: the window scene (bundles, main canvas of 750 x 1334
// units on a 375 x 667 screen, scripted pointers, silent clips) with a
// fresh save in a temporary data folder, a clock that moves only when told
// (inside a new game's offline allowance, after a new save's time),
// the stage camera of the scene builders and a small stage scene that
// counts what the base asks of it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Settings.h"
#include "game/core/TimeUtil.h"
#include "game/core/input/GameInput.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/services/PhotoServices.h"
#include "game/garden/services/ShareServices.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/TouchManager.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/ui/windows/WindowScene.h"
#include "support/TempFolder.h"

namespace LocalApplication::stage_test {

using engine::Vector2;
using engine::Vector3;

// The smallest stage scene: it remembers its camera in a static record of
// its own and counts its start-ups.
class TestStage : public HedgehogScene {
public:
    static inline CameraMove record;
    int inits = 0;

    CameraMove BeforeCameraMove() const override { return record; }
    void SetBeforeCameraMove(const CameraMove& move) override { record = move; }
    void Init() override { ++inits; }
    void MoveCharacter(INormalChara*) override {}
    std::string fieldIcon() const override { return "menu_garden"; }
};

class StageWorld : public window_test::WindowScene {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(data.Path());
        clock = std::make_shared<engine::ManualClock>(engine::DateTime(2023, 12, 21, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        WindowScene::SetUp();
        TimeUtil::Load();
        // The game clock moves a frame's time each frame, as in a headless
        // run: press times are read from it.
        engine::PlayerLoop::Add(engine::FramePhase::Input, [c = clock] {
            c->Advance(engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond / 30));
        });
        CreatureServices::Reset();
        MenuServices::Reset();
        PhotoServices::Reset();
        ShareServices::Reset();
        TestStage::record.Reset();
        TouchManager::Instance().touchOffset = {};
    }
    void TearDown() override {
        WindowScene::TearDown();
        CreatureServices::Reset();
        MenuServices::Reset();
        PhotoServices::Reset();
        ShareServices::Reset();
        HedgehogScene::roomNumber = -1;
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
    }

    static SaveDataManager* Save() { return SaveDataManager::Instance(); }
    // The opening tutorial counts as finished once the re-colouring ticket
    // was ever obtained.
    static void FinishTutorial() {
        const ItemOds* ticket =
            ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; });
        ASSERT_NE(ticket, nullptr);
        Save()->AddItem(ticket->ItemId(), 1, false);
    }
    // A drag of the first finger from a point, in equal steps, one a frame.
    void Drag(Vector2 from, Vector2 by, int steps = 10) {
        pointers->Down(from);
        for (int i = 1; i <= steps; ++i) pointers->Move(from + by * (static_cast<float>(i) / steps));
        pointers->Up(from + by);
    }

    // The camera of the scene builders, started, and the touch reader.
    CameraController* BuildCamera() {
        GameInput::Instance();
        CameraController* cc = StageSceneParts::BuildCamera();
        Frame();
        return cc;
    }
    // A stage scene with the camera and the scene UI, started.
    TestStage* BuildStage() {
        CameraController* cc = StageSceneParts::BuildCamera();
        auto* stage = engine::GameObject::Create("Stage")->AddComponent<TestStage>();
        StageSceneParts::BuildSceneUi(stage, cc);
        Frame();
        return stage;
    }
    // A touchable box of one world unit standing on the ground at x, z.
    static TouchTrigger* Box(const std::string& name, float x, float z) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, 0.5f, z});
        go->AddComponent<engine::BoxCollider>();
        return go->AddComponent<TouchTrigger>();
    }
    // The screen pixel where the main camera shows a world point.
    static Vector2 OnScreen(const engine::GameObject* go) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {p.x, p.y};
    }

    testsupport::TempFolder data;
    std::shared_ptr<engine::ManualClock> clock;
};

}  // namespace LocalApplication::stage_test
