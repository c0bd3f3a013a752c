#pragma once
// A scene for the shared game windows: the window scene (bundles, main
// canvas, scripted pointers, silent clips) with a fresh save in a temporary
// data folder, the sprite check of the running game, and an empty "Room"
// scene for the chooser to open.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/device/Paths.h"
#include "game/core/GameConst.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/ui/windows/WindowScene.h"
#include "support/TempFolder.h"

namespace LocalApplication::dialog_test {

using engine::Vector2;

class DialogScene : public window_test::WindowScene {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(data.Path());
        MasterEnvironment::hasSprite = [](std::string_view atlas, std::string_view sprite) {
            return ResourceManager::GetSprite(std::string(atlas), std::string(sprite)) != nullptr;
        };
        // Item icons read the expansion flag as the running game does.
        MasterEnvironment::isProgressFlag = [](int flag) { return SaveDataManager::Instance()->IsProgressFlag(flag); };
        WindowScene::SetUp();
        engine::SceneManager::Register("Room", {});
        engine::SceneManager::sceneLoaded().Add([this](const engine::Scene& s) { switches.push_back(s.name); });
    }
    void TearDown() override {
        WindowScene::TearDown();
        HedgehogScene::roomNumber = -1;
        MasterEnvironment::Reset();
        engine::Paths::SetPersistentDataPath({});
    }

    static SaveDataManager* Save() { return SaveDataManager::Instance(); }
    // A new game holds one room; the loading scene gives it all five.
    static void AllRooms() { Save()->RestoreRooms(GameConst::MaxRoomLength(), false); }

    testsupport::TempFolder data;
    std::vector<std::string> switches;
};

}  // namespace LocalApplication::dialog_test
