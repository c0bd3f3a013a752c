/*
 * Gives each game-state test the same known start. SetUp points process-wide settings such as the
 * data path, the clock and the master assets at test versions before a test touches the store.
 * NextScene ends the current scene inside a test, so the next store has to load what the last one
 * left on disk. TearDown lets the world end first and then takes the data path, clock source and
 * assets away again.
 */
#pragma once
// A headless world with a fresh data folder, a device clock that moves only
// when told, and a small set of master tables, for the game-state store and
// its facade.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Network.h"
#include "engine/device/Paths.h"
#include "engine/device/StorageAlerts.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/HolesData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/Support.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"
#include "tools/gamedata/GameDataCompiler.h"

namespace LocalApplication::testing_support {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

inline DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

// Only the rows the tests talk about.
inline nlohmann::json TestTables() {
    // The text is parsed when called and compiled by ServeTestTables, so a slip in it shows as a
    // parse exception or as a failed assertion there. Tests rely on some of the values:
    // supportIdLength 10 is the length StoreTest expects of a support id. The probabilities of a
    // flower's variations add up to 1000, as 600 and 400 do for flower 1000.
    return nlohmann::json::parse(R"({
  "item": [
    {"id": 1, "itemType": 0, "itemId": 1, "gold": -1, "silver": 0, "max": 0},
    {"id": 5, "itemType": 3, "itemId": 5, "gold": 10, "silver": -1, "max": 99},
    {"id": 6, "itemType": 1, "itemId": 6, "gold": 1, "silver": -1, "max": 999}
  ],
  "hedgehog": [
    {"id": -1, "holeWeights": [1]}, {"id": 0, "holeWeights": [1]}, {"id": 5, "nameText": "ハリネズミ", "holeWeights": [1]}
  ],
  "kind": [
    {"id": 1000, "type": 0, "luckyFlowerLimit": 3}, {"id": 1001, "type": 0}, {"id": 1002, "type": 0},
    {"id": 1100, "type": 100}
  ],
  "variation": [
    {"id": 1, "flowerId": 1000, "color": "red", "probability": 600},
    {"id": 2, "flowerId": 1000, "color": "blue", "probability": 400},
    {"id": 3, "flowerId": 1001, "color": "red", "probability": 1000}
  ],
  "backgrounds": [
    {"id": 0, "gold": -1, "silver": -1, "partsKind": 0},
    {"id": 1, "gold": 100, "silver": -1, "partsKind": 1},
    {"id": 1000, "gold": -1, "silver": -1, "partsKind": 7},
    {"id": 1001, "gold": 50, "silver": -1, "partsKind": 8},
    {"id": 2000, "gold": 5, "silver": -1, "partsKind": 7},
    {"id": 2001, "gold": 5, "silver": -1, "partsKind": 8}
  ],
  "gardenParts": [
    {"id": 1001, "gold": -1, "silver": -1}, {"id": 1002, "gold": 5, "silver": -1}
  ],
  "goods": [
    {"id": 1, "type": 0, "charaNum": 2, "gold": 10, "silver": -1},
    {"id": 2, "type": 2, "charaNum": 3, "gold": 10, "silver": -1},
    {"id": 3, "type": 0, "charaNum": 3, "gold": 10, "silver": -1},
    {"id": 37, "type": 0, "charaNum": 1, "gold": 10, "silver": -1}
  ],
  "eventGoods": [{"id": 1}],
  "eventDates": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}],
  "HolesData": {"layouts": [{"index": 0, "poses": [[-0.3, -0.6], [-0.3, 0], [-0.3, 0.6], [0.3, -0.6], [0.3, 0], [0.3, 0.6]],
                 "multis": [{"holes": [4, 5], "center": [0.3, 0.3]}]}]},
  "SupportSetting": {"chars": "ABCDEFGHJKLMNPQRSTUVWXYZ23456789", "supportIdLength": 10}
})");
}

// Serves the compiled test tables; without the support settings when asked,
// as before the game-data bundle has arrived.
inline void ServeTestTables(bool withSupportSetting = true) {
    std::vector<std::string> errors;
    const auto assets = GameDataCompiler::Compile(TestTables(), errors, false);
    // On failure this returns from ServeTestTables only, with the first compiler error as the
    // message; the asset source then stays as it was.
    ASSERT_TRUE(assets.has_value()) << (errors.empty() ? "" : errors.front());
    std::map<std::string, std::vector<std::uint8_t>> files{{"data", assets->data},
                                                           {"MatchingTable", assets->matchingTable},
                                                           {"FlowerRarity", assets->flowerRarity},
                                                           {"HolesData", assets->holesData}};
    if (withSupportSetting) files["SupportSetting"] = assets->supportSetting;
    // The lambda holds its own copy of the files, because it is called long after this function
    // has returned. A name that is not in the map gives nullopt, which is how left-out support
    // settings look to the game.
    MasterAssetSource::SetAssetSource([files](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        const auto it = files.find(std::string(name));
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    // Has to follow the change of source, so that the hole layouts come from the new tables;
    // TearDown keeps the same order.
    HolesData::Reload();
}

class StoreTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // The folder is a member, and the test framework builds a new fixture object for each
        // test, so no test finds the files of another.
        engine::Paths::SetPersistentDataPath(folder.Path());
        clock = std::make_shared<engine::ManualClock>(Utc(2024, 3, 10, 3));
        engine::DeviceClock::SetSource(clock);
        engine::DeviceClock::SetTimeZone("Asia/Tokyo");
        ServeTestTables();
        Support::Reset();
        // The same moment as the clock above, so no time has passed since the start when a test
        // begins.
        TimeUtil::SetStartTime(Utc(2024, 3, 10, 3));  // 12:00 in Tokyo
    }

    void TearDown() override {
        // Comes first, while the data path, clock and tables are still in place: an enabled store
        // with unsaved changes writes once more when its scene ends.
        HeadlessWorld::TearDown();
        // A static member outlives the store, so it would otherwise carry over into the next test.
        SaveDataManager::freeChara = nullptr;
        MasterAssetSource::ResetAssetSource();
        MasterEnvironment::Reset();
        HolesData::Reload();
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
        // Alerts raised by a test with failing writes must not be waiting for the next test that
        // takes them.
        engine::StorageAlerts::Reset();
    }

    // The next scene: the store of this one is gone, a fresh one reads the file.
    static SaveDataManager* NextScene() {
        // Ends the current scene, and an enabled store with unsaved changes writes its file here.
        // Pointers to that store are invalid afterwards. The store returned loads only when it is
        // first used, which is why some tests call Data() on it.
        engine::World::Reset();
        return SaveDataManager::Instance();
    }

    // These two names have to match the ones the store uses; the fault tests also name the files
    // directly.
    std::string MainPath() const { return (folder / "savedata.dat").string(); }
    std::string BackupPath() const { return (folder / "savedata.back").string(); }

    testsupport::TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock;
};

}  // namespace LocalApplication::testing_support
