/*
 * Brings an older root record up to the current class. Plain values are copied, while nested
 * records pass through VersionCheck, since they were read through their interfaces and may be of
 * older classes themselves. The old record is left unchanged.
 */
#include "game/data/save/SaveData0.h"

#include "game/data/save/LuckyFlowerDataCore.h"
#include "game/data/save/SaveDataCore.h"
#include "game/data/save/VersionCheck.h"

namespace LocalApplication::Save::OldData {

std::shared_ptr<SaveData> SaveData0::Convert() const {
    using V = VersionCheck;
    auto data = std::make_shared<SaveDataCore>();
    data->LastSaveTime = LastSaveTime;
    data->Silver = Silver;
    data->Gold = Gold;
    data->CurrentBackground = CurrentBackground;
    data->BackgroundData = V::ConvertDictionary<BackgroundData>(V::Required(BackgroundDataCore));
    // Nil is possible at two levels here, the map and each place's slot list, so both go through
    // Required. Null slots may occur inside a list.
    for (const auto& [place, slots] : V::Required(PlayingDataCore))
        data->PlayingData.TryAdd(place, V::ConvertInPlace<PlayingData>(V::Required(slots)));
    // Creature records stay in the version they were read in, so the map only has to be present
    // and is not converted.
    data->CharaData = V::Required(CharaDataCore);
    data->CollectionData = V::ConvertDictionary<CollectionData>(V::Required(CollectionDataCore));
    data->FieldData = V::ConvertDictionary<FieldData>(V::Required(FieldDataCore));
    data->DishCount = DishCount;
    // A single record is held by pointer rather than as an optional, so Required is not used for
    // it.
    data->FavoriteData = V::CheckDataVersion<FavoriteData>(FavoriteDataCore);
    data->Rooms = V::ConvertList<RoomData>(V::Required(RoomsCore));
    data->Item = V::ConvertList<ItemData>(V::Required(ItemCore));
    data->BlossomedData = V::ConvertDictionary<BlossomedData>(V::Required(BlossomedDataCore));
    data->Progress = Progress;
    data->MixHedgehogPattern = MixHedgehogPattern;
    data->FreeAlbumCapacity = FreeAlbumCapacity;
    data->InBoxPresents = V::ConvertList<ShareData>(V::Required(InBoxPresentsCore));
    data->ShareHistories = V::ConvertList<ShareData>(V::Required(ShareHistoriesCore));
    data->DailyData = V::CheckDataVersion<DailyData>(DailyDataCore);
    data->SupportNumber = SupportNumber;
    data->LastLotteryGoodsTime = LastLotteryGoodsTime;
    data->LastOnlineTime = LastOnlineTime;
    // The old layout ends at key 22, so there is no stored value to take over.
    data->LuckyFlower = LuckyFlowerData::Create();
    return data;
}

}  // namespace LocalApplication::Save::OldData
