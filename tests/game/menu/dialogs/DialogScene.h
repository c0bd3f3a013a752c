#pragma once
// A scene for the shared game windows: the window scene (bundles, main
// canvas, scripted pointers, silent clips) over a fresh save, with an empty
// "Room" scene for the chooser to open.
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/RoomSelectPrefab.h"
#include "game/ui/windows/WindowScene.h"
#include "DialogSave.h"

namespace LocalApplication::dialog_test {

using engine::Vector2;

class DialogScene : public window_test::WindowScene {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        RoomSelectPrefab::Register();
        engine::SceneManager::Register("Room", {});
        engine::SceneManager::sceneLoaded().Add([this](const engine::Scene& s) { switches.push_back(s.name); });
    }
    void TearDown() override {
        WindowScene::TearDown();
        HedgehogScene::roomNumber = -1;
    }

    static SaveDataManager* Save() { return DialogSave::Save(); }
    static void AllRooms() { DialogSave::AllRooms(); }

    DialogSave save;
    std::vector<std::string> switches;
};

}  // namespace LocalApplication::dialog_test
