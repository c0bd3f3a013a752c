#pragma once
// The garden's test world (the game started headless up to its bundles,
// the garden installed, Japanese texts, the opening lesson over) with the
// scene "Room" registered, five empty rooms and the room's first lesson
// read. A room opens as the chooser opens it: the number, then a load. The
// creatures' template, when a test asks for it, makes a fake creature.
#include <memory>

#include "engine/assets/TemplateRegistry.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/garden/garden/GardenWorld.h"
#include "game/garden/room/FakeCreatures.h"
#include "game/garden/room/RoomScene.h"
#include "game/garden/room/RoomSceneBuilder.h"

namespace LocalApplication::roomtest {

using ProgressId = SaveDataManager::ProgressId;
using gardentest::FakeField;

class RoomSceneWorld : public gardentest::GardenWorld {
protected:
    void SetUp() override {
        GardenWorld::SetUp();
        RoomSceneBuilder::Register();
        Save().RestoreRooms(5, true);
        Save().SetProgressFlag(ProgressId::RoomTutorial, true, true);
    }
    void TearDown() override {
        HedgehogScene::roomNumber = -1;
        RoomScene::ResetCameraMove();
        GardenWorld::TearDown();
    }

    // The room's scene, started; null when it did not come.
    RoomScene* OpenRoom(int room) {
        HedgehogScene::roomNumber = room;
        SceneLoader::LoadScene(StagioScene::Room);
        if (!FramesUntil([] { return Active() == StagioScene::Room && !SceneLoader::isLoading(); })) return nullptr;
        return Util::GetMain<RoomScene>();
    }
    // The creatures' template makes a fake creature of the room's kind.
    static void UseFakeRoomCreatures() {
        engine::TemplateRegistry::Register(PrefabId::NormalChara, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(PrefabId::NormalChara, parent);
            go->AddComponent<FakeNormalChara>();
            return go;
        });
    }
    // An own creature of kind 0 in the save.
    static std::shared_ptr<Save::CharaHash> OwnCreature() { return Save().EntryChara(0, true); }
};

}  // namespace LocalApplication::roomtest
