#pragma once
// The stage of the field tests: the stage world with a finished opening
// tutorial, garden fields made the way the garden makes them, helpers that
// fill plots with creatures of the save, and no creature template (arrivals
// are read from the save; making a creature's body is not what these tests
// look at).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/PrefabId.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/Field.h"
#include "game/creatures/SeedContent.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/stage/StageWorld.h"

namespace LocalApplication::fieldtest {

using engine::TimeSpan;
using engine::Vector2;
using engine::Vector3;
using CharaHashPtr = std::shared_ptr<Save::CharaHash>;

class FieldWorld : public stage_test::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        CharaOperate::ResetForTests();
        MenuHooks::Reset();
        engine::TemplateRegistry::Register(PrefabId::NormalChara, {});
        Field::seedId = -1;
        Field::currentField = nullptr;
        SeedContent::tutorialSeedId = -1;
        GardenScene::RemoveFreeChara();
        GardenScene::CharaSelecting = false;
        Settings::Flags().Set(Settings::showSowGuide, true);
        if (finishTutorial) FinishTutorial();
        stage = BuildStage();
        // The seed window and its cells reach the scene as the main object,
        // in place of the builder scene's bare one.
        for (engine::GameObject* main : engine::GameObject::FindGameObjectsWithTag(Util::kMainTag)) {
            main->SetTag("Untagged");
        }
        stage->gameObject()->SetTag(Util::kMainTag);
    }
    void TearDown() override {
        SeedContent::tutorialSeedId = -1;
        Field::seedId = -1;
        Field::currentField = nullptr;
        GardenScene::RemoveFreeChara();
        MenuHooks::Reset();
        CharaOperate::ResetForTests();
        StageWorld::TearDown();
    }

    // A garden field as the background builds it: plot index among its
    // siblings, a soil sprite, and the creature side added. Started.
    Field* MakeField(int index = 0) {
        if (!fields) fields = engine::GameObject::Create("Fields");
        Field* made = nullptr;
        for (int i = fields->transform()->childCount(); i <= index; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Field" + std::to_string(i + 1), fields->transform());
            go->SetTag(Field::kTag);
            go->transform()->SetPosition({static_cast<float>(i) * 2.0f - 3.0f, 0.0f, 0.0f});
            go->AddComponent<engine::SpriteRenderer>();
            made = Field::SetUp(go);
        }
        Frame();
        return made;
    }
    // A creature of that kind standing on the plot.
    static CharaHashPtr Seat(int plotId, int kind) {
        CharaHashPtr key = Save()->EntryChara(kind, 0, false);
        EXPECT_NE(key, nullptr) << "kind " << kind;
        Save()->AddField(plotId, false);
        Save()->SetChara(plotId, key, false);
        return key;
    }
    static std::string Sprite(const Field* field) {
        const engine::SpriteRenderer* renderer = field->renderer();
        if (!renderer || !renderer->enabled()) return "hidden";
        return renderer->sprite() ? renderer->sprite()->name() : "none";
    }
    // Seconds of frames, the game clock moving with them.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30.0 + 0.5)); }

    // A fixture of the opening tutorial clears it before SetUp.
    bool finishTutorial = true;
    stage_test::TestStage* stage = nullptr;
    engine::GameObject* fields = nullptr;
};

}  // namespace LocalApplication::fieldtest
