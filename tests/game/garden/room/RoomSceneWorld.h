#pragma once
// The game started headless up to its bundles, with the scene "Room"
// registered, five empty rooms, the room's first lesson read and Japanese
// texts; a room opens as the chooser opens it (the number, then a load).
// The creatures' template, when a test asks for it, makes a fake creature.
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageCode.h"
#include "game/core/PrefabId.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenes.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/room/RoomScene.h"
#include "game/garden/room/RoomSceneBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/garden/room/FakeCreatures.h"

namespace LocalApplication::roomtest {

using ProgressId = SaveDataManager::ProgressId;

class RoomSceneWorld : public scenetest::FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        GameInit::BeforeSceneLoad();
        ASSERT_TRUE(FramesUntilLoaded());
        FirstScenes::Register();
        RoomSceneBuilder::Register();
        TimeUtil::Load();
        Settings::SetLanguage(LanguageCode::ja);
        CreatureServices::Reset();
        Save().RestoreRooms(5, true);
        Save().SetProgressFlag(ProgressId::RoomTutorial, true, true);
    }
    void TearDown() override {
        engine::TemplateRegistry::Register(PrefabId::NormalChara, {});
        CreatureServices::Reset();
        HedgehogScene::roomNumber = -1;
        RoomScene::ResetCameraMove();
        FirstScenesWorld::TearDown();
    }

    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }

    // The room's scene, started; null when it did not come.
    RoomScene* OpenRoom(int room) {
        HedgehogScene::roomNumber = room;
        SceneLoader::LoadScene(StagioScene::Room);
        if (!FramesUntil([] { return Active() == StagioScene::Room && !SceneLoader::isLoading(); })) return nullptr;
        return Util::GetMain<RoomScene>();
    }
    // The creatures' template makes a fake creature, for rooms that keep one.
    static void UseFakeCreatures() {
        engine::TemplateRegistry::Register(PrefabId::NormalChara, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(PrefabId::NormalChara, parent);
            go->AddComponent<FakeNormalChara>();
            return go;
        });
    }
    // An own creature of kind 0 in the save.
    static std::shared_ptr<Save::CharaHash> OwnCreature() { return Save().EntryChara(0, true); }

    // The newest dialog's text and its buttons (OK, or YES then NO).
    static std::string NewestText() {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        auto* text = panel ? panel->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    static std::vector<PressButton*> NewestButtons() {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        return panel ? panel->GetComponentsInChildren<PressButton>() : std::vector<PressButton*>{};
    }
};

}  // namespace LocalApplication::roomtest
