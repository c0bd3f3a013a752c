#pragma once
// The game started headless up to its bundles and tables, past the opening
// lesson, with the engine's navigation behind the garden's hooks and one
// walkable square (x and z from -5 to 5, the wandering area) on the ground.
// The creature's body is the shared figure, so the animations a creature
// plays can be read back.
#include <string>

#include "app/NavigationInstall.h"
#include "engine/assets/TemplateRegistry.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/startup/GameInit.h"
#include "game/creatures/FieldBase.h"
#include "game/creatures/IFeedBox.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/walk/VectorEquality.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/scenery/Background.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication::creaturetest {

// A place of a fixed plot id and standing point, with nothing of a garden
// field's sowing or arrivals.
class StandField : public FieldBase {
public:
    int id = 7;
    engine::Vector3 position;
    int fieldId() const override { return id; }
    engine::Vector3 fieldPosition() const override { return position; }
    void Init() override {}
};

// The walkable ground of a scene that is not the garden (a room's floor).
class GroundStandIn : public Background {
public:
    void ChangeStyle() override {}
    LocalApplication::Season Season() const override { return Season::AllYear; }
};

class NormalCharaWorld : public scenetest::FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        ASSERT_TRUE(StartGameServices());
        CreatureServices::Reset();
        NavigationInstall::Install();
        const ItemOds* ticket = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == 3; });
        ASSERT_NE(ticket, nullptr);
        Save().AddItem(ticket, 1, true);
        RegisterBody();
    }
    void TearDown() override {
        engine::TemplateRegistry::Register(NormalCharaPrefab::kBodyTemplate, {});
        IFeedBox::Reset();
        FirstScenesWorld::TearDown();
        CreatureServices::Reset();
    }

    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }

    // The square as the garden's mesh, on an object tagged "BackGround".
    static Background* AddGround() {
        engine::GameObject* go = engine::GameObject::Create("Ground");
        go->SetTag("BackGround");
        auto* ground = go->AddComponent<GroundStandIn>();
        NavMeshData data;
        data.polygons.push_back({{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}});
        ground->ChangeNavMesh(&data);
        ground->groundBounds = engine::Bounds({0, 0, 0}, {10, 0, 10});
        return ground;
    }

    static StandField* AddField(engine::Vector3 position, int id = 7) {
        auto* field = engine::GameObject::Create("Field")->AddComponent<StandField>();
        field->id = id;
        field->position = position;
        return field;
    }

    // A creature of the kind with that hole layout, made from the template.
    static NormalChara* MakeChara(int kindId = 1, int holesId = 30) {
        key = Save().EntryChara(kindId, holesId, true);
        engine::GameObject* go = NormalCharaPrefab::Create(nullptr);
        return go ? go->GetComponent<NormalChara>() : nullptr;
    }

    // The animation now playing; empty once the creature is gone.
    static std::string Playing(engine::Ref<NormalChara> chara) {
        return chara && chara->anime ? chara->anime->currentAnimName() : std::string();
    }

    static inline std::shared_ptr<Save::CharaHash> key;

private:
    static void RegisterBody() { CharaBodyPrefab::Register(); }
};

}  // namespace LocalApplication::creaturetest
