/*
 * Base fixture that gives each scenery test a known starting world and takes it down again. Much
 * of what it sets is static and shared by the whole test program, so SetUp puts known values in
 * and TearDown clears them. Derived fixtures call this SetUp before their own steps and this
 * TearDown after them.
 */
#pragma once
// The scenery on the build's bundles and tables, with a fresh save in a
// temporary data folder, a fixed clock and the stage camera in place.
#include <filesystem>
#include <memory>

#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsPlacePrefab.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/prefabs/BuiltBundlesFixture.h"

namespace LocalApplication::scenerytest {

class SceneryWorld : public testing_support::BuiltBundlesTest {
protected:
    void SetUp() override {
        MasterAssetSource::ResetAssetSource();
        BuiltBundlesTest::SetUp();
        GoodsPlacePrefab::Register();
        data_ = tempFolder_.Path() / "data";
        // The folder is created before its path is handed over, and this comes before a test first
        // asks for the save.
        std::filesystem::create_directories(data_);
        engine::Paths::SetPersistentDataPath(data_);
        clock_ = std::make_shared<engine::ManualClock>(engine::DateTime(2024, 7, 1, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock_);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        // The layout item and the room number are static; a value left by an earlier test would
        // otherwise decide what is built here. Tests about rooms set the number to 0 themselves.
        GardenBackground::RemoveBackgroundItem();
        HedgehogScene::roomNumber = -1;
        camera = StageSceneParts::BuildCamera();
    }
    // The base goes first, while clock, game state and data path are still in place for whatever
    // runs as its objects go away.
    void TearDown() override {
        BuiltBundlesTest::TearDown();
        GardenBackground::RemoveBackgroundItem();
        HedgehogScene::roomNumber = -1;
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
    }

    static SaveDataManager* save() { return SaveDataManager::Instance(); }

    CameraController* camera = nullptr;

private:
    std::filesystem::path data_;
    std::shared_ptr<engine::ManualClock> clock_;
};

}  // namespace LocalApplication::scenerytest
