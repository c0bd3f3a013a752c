#pragma once
// What the shared windows read of the running game, for one test: a fresh
// save in a temporary data folder, the expansion flag and the sprite check
// wired as the app wires them. Made before the fixture's SetUp and gone
// after its TearDown, so the save is written while its folder still exists.
#include <string>
#include <string_view>

#include "engine/device/Paths.h"
#include "game/core/GameConst.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/SaveDataManager.h"
#include "support/TempFolder.h"

namespace LocalApplication::dialog_test {

class DialogSave {
public:
    DialogSave() {
        engine::Paths::SetPersistentDataPath(data_.Path());
        MasterEnvironment::isProgressFlag = [](int flag) { return SaveDataManager::Instance()->IsProgressFlag(flag); };
        MasterEnvironment::hasSprite = [](std::string_view atlas, std::string_view sprite) {
            return ResourceManager::GetSprite(std::string(atlas), std::string(sprite)) != nullptr;
        };
    }
    ~DialogSave() {
        MasterEnvironment::Reset();
        engine::Paths::SetPersistentDataPath({});
    }
    DialogSave(const DialogSave&) = delete;
    DialogSave& operator=(const DialogSave&) = delete;

    static SaveDataManager* Save() { return SaveDataManager::Instance(); }
    // A new game holds one room; the loading scene gives it all five.
    static void AllRooms() { Save()->RestoreRooms(GameConst::MaxRoomLength(), false); }

private:
    testsupport::TempFolder data_;
};

}  // namespace LocalApplication::dialog_test
