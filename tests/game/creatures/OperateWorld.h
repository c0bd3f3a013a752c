#pragma once
// The stage of the stage tests (bundles, a 375 × 667 screen, scripted
// pointers, a fresh save and a manual clock) with its camera and scene UI,
// a finished opening lesson unless a test undoes it, and no operation mode
// left over from another test. A target creature is a bare actor standing
// at a point; test places are small fields tagged "Field".
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/PrefabId.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/FieldBase.h"
#include "game/creatures/IPlaceMarker.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/Holding.h"
#include "game/creatures/Skinship.h"
#include "game/creatures/Watering.h"
#include "game/creatures/body/EffectPrefab.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/garden/stage/StageWorld.h"

namespace LocalApplication::operatetest {

using engine::Vector2;
using engine::Vector3;

// A place of the test with a fixed plot id and standing point.
class TestField : public FieldBase {
public:
    int id = 0;
    Vector3 position;
    int fieldId() const override { return id; }
    Vector3 fieldPosition() const override { return position; }
    void Init() override {}
};

// What the carrying mode told a marker.
class TestMarker : public engine::Behaviour, public IPlaceMarker {
public:
    std::vector<std::string> calls;
    void SetCharaMarker(bool allowed) override { calls.push_back(allowed ? "ok" : "ng"); }
    void SetOverlap(bool overlapping) override { calls.push_back(overlapping ? "over" : "off"); }
};

class OperateWorld : public stage_test::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        CharaOperate::ResetForTests();
        Watering::ResetSprinklerCache();
        MenuHooks::Reset();
        CareHooks::Reset();
        MenuHooks::openGuidancePopup = [this](const std::string& text, int flag) {
            guidance.push_back(text + "#" + std::to_string(flag));
        };
        CareHooks::showRollbackDialog = [this] { ++rollbackWarnings; };
        if (finishTutorial) FinishTutorial();
        // The modes' lessons were read; a test that wants one clears its flag.
        for (int flag : {Holding::TutorialFlag, Watering::TutorialFlag, Skinship::TutorialFlag})
            Save()->SetProgressFlag(flag, true, false);
        EffectPrefab::Register();
        // The stage is the scene controller the modes look for.
        if (engine::GameObject* plain = engine::GameObject::FindWithTag("Main")) plain->SetTag("Untagged");
        stage = BuildStage();
        stage->gameObject()->SetTag("Main");
    }
    void TearDown() override {
        CharaOperate::ResetForTests();
        Watering::ResetSprinklerCache();
        engine::TemplateRegistry::Register(PrefabId::PlaceMarker, {});
        engine::TemplateRegistry::Register(PrefabId::Effect, {});
        MenuHooks::Reset();
        CareHooks::Reset();
        HedgehogScene::roomNumber = -1;
        StageWorld::TearDown();
    }

    // A bare actor at a point of the ground.
    public:
    static NormalChara* TargetAt(Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->transform()->SetPosition(at);
        return go->AddComponent<NormalChara>();
    }
protected:
    // A place tagged "Field" with that plot id.
    static TestField* AddField(int id, Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Field" + std::to_string(id));
        go->SetTag("Field");
        auto* field = go->AddComponent<TestField>();
        field->id = id;
        field->position = at;
        return field;
    }
    // The markers' template, which the goods bring in the running game.
    static void UseMarkers() {
        engine::TemplateRegistry::Register(PrefabId::PlaceMarker, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(PrefabId::PlaceMarker, parent);
            go->AddComponent<TestMarker>();
            return go;
        });
    }
    static bool Active(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return Active(go.get()); }

    // Set by a fixture's constructor for a game whose opening lesson runs.
    bool finishTutorial = true;
    stage_test::TestStage* stage = nullptr;
    std::vector<std::string> guidance;
    int rollbackWarnings = 0;
};

}  // namespace LocalApplication::operatetest
