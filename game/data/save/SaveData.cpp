/*
 * Builds the record of a new game. Maps and lists that are not filled here start empty, so every
 * progress word reads as 0 at first.
 */
#include "game/data/save/SaveData.h"

#include "game/core/GameConst.h"
#include "game/data/save/DailyDataCore.h"
#include "game/data/save/FavoriteDataCore.h"
#include "game/data/save/LuckyFlowerDataCore.h"
#include "game/data/save/RoomDataCore.h"
#include "game/data/save/SaveDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<SaveDataCore> SaveData::Create(engine::DateTime buildTime, std::uint64_t supportNumber) {
    auto data = std::make_shared<SaveDataCore>();
    data->LastSaveTime = buildTime;
    data->Silver = GameConst::InitSilver;
    data->Gold = GameConst::InitGold;
    data->CurrentBackground = 0;
    data->DishCount = InitDishCount;
    data->FavoriteData = FavoriteData::Create();
    // This room has no background array yet; RoomData::BackgroundData() sizes it on first use.
    data->Rooms.push_back(RoomData::Create());
    // Set explicitly because the member's own default is 0, a different value.
    data->MixHedgehogPattern = -1;
    data->FreeAlbumCapacity = GameConst::DefaultFreeAlbumCapacity;
    data->DailyData = DailyData::EmptyData();
    // May be 0, meaning not drawn yet; SaveDataManager::GetSupportNumber() then tries again.
    data->SupportNumber = supportNumber;
    data->LastLotteryGoodsTime = engine::DateTime::MinValue();
    data->LastOnlineTime = buildTime;
    data->LuckyFlower = LuckyFlowerData::Create();
    return data;
}

}  // namespace LocalApplication::Save
