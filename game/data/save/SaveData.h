#pragma once
// The whole persistent game state of the game-state file.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/device/DateTime.h"
#include "game/data/save/BackgroundData.h"
#include "game/data/save/BlossomedData.h"
#include "game/data/save/CharaHash.h"
#include "game/data/save/CollectionData.h"
#include "game/data/save/DailyData.h"
#include "game/data/save/FavoriteData.h"
#include "game/data/save/FieldData.h"
#include "game/data/save/IPersonalData.h"
#include "game/data/save/ISaveData.h"
#include "game/data/save/ItemData.h"
#include "game/data/save/LuckyFlowerData.h"
#include "game/data/save/OrderedMap.h"
#include "game/data/save/PlayingData.h"
#include "game/data/save/RoomData.h"
#include "game/data/save/ShareData.h"

namespace LocalApplication::Save {

class SaveDataCore;

// Creature records by key: own creatures, event groups and received gifts,
// each kept in the version it was read in.
using CharaDataMap =
    OrderedMap<std::shared_ptr<CharaHash>, std::shared_ptr<IPersonalData>, CharaHash::PtrHash, CharaHash::PtrEqual>;

class SaveData : public ISaveData {
public:
    using Union = ISaveData;
    static constexpr int InitDishCount = 1;

    engine::DateTime LastSaveTime;
    int Silver = 0;
    int Gold = 0;
    int CurrentBackground = 0;
    OrderedMap<int, std::shared_ptr<Save::BackgroundData>> BackgroundData;
    // Goods place id -> its play slots; a slot that did not read is null.
    OrderedMap<int, std::vector<std::shared_ptr<Save::PlayingData>>> PlayingData;
    CharaDataMap CharaData;
    OrderedMap<int, std::shared_ptr<Save::CollectionData>> CollectionData;
    OrderedMap<int, std::shared_ptr<Save::FieldData>> FieldData;
    int DishCount = 0;
    std::shared_ptr<Save::FavoriteData> FavoriteData;
    std::vector<std::shared_ptr<RoomData>> Rooms;
    std::vector<std::shared_ptr<ItemData>> Item;
    OrderedMap<int, std::shared_ptr<Save::BlossomedData>> BlossomedData;
    OrderedMap<int, int> Progress;
    int MixHedgehogPattern = 0;
    int FreeAlbumCapacity = 0;
    std::vector<std::shared_ptr<ShareData>> InBoxPresents;
    std::vector<std::shared_ptr<ShareData>> ShareHistories;
    std::shared_ptr<Save::DailyData> DailyData;
    std::uint64_t SupportNumber = 0;
    engine::DateTime LastLotteryGoodsTime;
    engine::DateTime LastOnlineTime;
    std::shared_ptr<LuckyFlowerData> LuckyFlower;

    // A new game: one room, 40 silver, one dish, no creatures or plots; the
    // clock marks start at the build time.
    static std::shared_ptr<SaveDataCore> Create(engine::DateTime buildTime, std::uint64_t supportNumber);

protected:
    SaveData() = default;
};

}  // namespace LocalApplication::Save
