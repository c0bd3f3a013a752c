#pragma once
// The stage of the stage tests (bundles, a 375 × 667 screen, scripted
// pointers, a fresh save and a manual clock) with its camera and scene UI,
// a finished opening lesson unless a test undoes it, and no operation mode
// left over from another test. A target creature is a bare actor standing
// at a point; test places are small fields tagged "Field".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/PrefabId.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/FieldBase.h"
#include "game/garden/goods/IPlaceMarker.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/creatures/body/CharaFlowerPrefab.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/GrowthData.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/creatures/Holding.h"
#include "game/creatures/Skinship.h"
#include "game/creatures/Watering.h"
#include "game/creatures/body/EffectPrefab.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/core/TimeUtil.h"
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
        CharaBodyPrefab::Register();
        CharaFlowerPrefab::Register();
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
        engine::TemplateRegistry::Register(NormalCharaPrefab::kBodyTemplate, {});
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
    // A creature of the kind, made from the game's template, wandering at a
    // point without a place (the save keeps it where the test puts it).
    NormalChara* MakeCreature(int kind, Vector3 at = {0.0f, 0.0f, 0.0f}) {
        key = Save()->EntryChara(kind, 0, false);
        if (!key) return nullptr;
        engine::GameObject* go = NormalCharaPrefab::Create(nullptr);
        // The figure is drawn in pixels; the visitor's figure scale gives it
        // its stage size.
        if (go) go->transform()->SetLocalScale(engine::Vector3::one() * kFigureScale);
        auto* chara = go ? go->GetComponent<NormalChara>() : nullptr;
        return chara;
    }
    // Starts the creature made last with its flower records in place.
    static void Start(NormalChara* chara, Vector3 at) {
        chara->InitWandering(key, at);
        Frames(3);
    }
    // A variation of a size-1 kind, the nth one.
    static const FlowerVariationOds* Variation(int nth = 0) {
        for (const auto& row : FlowerVariationOds::Table()) {
            if (row.Size() != 1 || row.FlowerId() >= 1100) continue;
            if (nth-- == 0) return &row;
        }
        return nullptr;
    }
    static void Bloom(int hole, int createdDaysAgo = 0) {
        const FlowerVariationOds* v = Variation(hole);
        Save()->SetCharaFlower(key, hole,
                               Save::FlowerData::CreateData(*v, Save::GrowthType::FromSeed, 0,
                                                            FlowerBase::GameDay(TimeUtil::GetCurrentTime(true)) -
                                                                createdDaysAgo),
                               false);
    }
    static void Grow(int hole) {
        Save()->SetCharaFlower(key, hole, Save::GrowthData::Create(*Variation(hole), 1001, TimeUtil::GetCurrentTime()),
                               false);
    }
    static int Held(int hole) { return Save()->GetItemCount(Variation(hole)->ItemId()); }
    // The screen point of the creature's middle.
    static Vector2 On(const NormalChara* chara) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(chara->rendererBounds().center);
        return {p.x, p.y};
    }
    static std::string Playing(const engine::Ref<NormalChara>& chara) {
        return chara && chara->anim() ? chara->anim()->currentAnimName() : std::string();
    }
    // Frames until the condition holds, at most limit.
    static bool FramesUntil(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static inline std::shared_ptr<Save::CharaHash> key;
    static constexpr float kFigureScale = 1.0f / 32.0f;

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
