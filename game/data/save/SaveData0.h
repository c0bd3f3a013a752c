#pragma once
// The root record before the lucky flower: 23 elements, read with the
// current union tables and converted to a SaveDataCore after reading.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/device/DateTime.h"
#include "game/data/save/IBackgroundData.h"
#include "game/data/save/IBlossomedData.h"
#include "game/data/save/ICollectionData.h"
#include "game/data/save/IDailyData.h"
#include "game/data/save/IFavoriteData.h"
#include "game/data/save/IFieldData.h"
#include "game/data/save/IItemData.h"
#include "game/data/save/IOldData.h"
#include "game/data/save/IPlayingData.h"
#include "game/data/save/IRoomData.h"
#include "game/data/save/ISaveData.h"
#include "game/data/save/IShareData.h"
#include "game/data/save/SaveData.h"

namespace LocalApplication::Save::OldData {

class SaveData0 final : public ISaveData, public IOldData<SaveData> {
public:
    static constexpr const char* RecordName = "SaveData0";

    template <class T>
    using IntMap = OrderedMap<int, T>;
    // The members that the conversion brings to current records are kept as
    // read; nil there leaves them empty and the record cannot be converted.
    template <class T>
    using Nullable = std::optional<T>;

    engine::DateTime LastSaveTime;
    int Silver = 0;
    int Gold = 0;
    int CurrentBackground = 0;
    Nullable<IntMap<std::shared_ptr<IBackgroundData>>> BackgroundDataCore;
    Nullable<IntMap<Nullable<std::vector<std::shared_ptr<IPlayingData>>>>> PlayingDataCore;
    Nullable<CharaDataMap> CharaDataCore;
    Nullable<IntMap<std::shared_ptr<ICollectionData>>> CollectionDataCore;
    Nullable<IntMap<std::shared_ptr<IFieldData>>> FieldDataCore;
    int DishCount = 0;
    std::shared_ptr<IFavoriteData> FavoriteDataCore;
    Nullable<std::vector<std::shared_ptr<IRoomData>>> RoomsCore;
    Nullable<std::vector<std::shared_ptr<IItemData>>> ItemCore;
    Nullable<IntMap<std::shared_ptr<IBlossomedData>>> BlossomedDataCore;
    OrderedMap<int, int> Progress;
    int MixHedgehogPattern = 0;
    int FreeAlbumCapacity = 0;
    Nullable<std::vector<std::shared_ptr<IShareData>>> InBoxPresentsCore;
    Nullable<std::vector<std::shared_ptr<IShareData>>> ShareHistoriesCore;
    std::shared_ptr<IDailyData> DailyDataCore;
    std::uint64_t SupportNumber = 0;
    engine::DateTime LastLotteryGoodsTime;
    engine::DateTime LastOnlineTime;

    // Converts every member in key order, as reading a SaveDataCore would,
    // and adds a new lucky flower record. Throws CodecError when a converted
    // list or map is missing.
    std::shared_ptr<SaveData> Convert() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "LastSaveTime", self.LastSaveTime);
        v(1, "Silver", self.Silver);
        v(2, "Gold", self.Gold);
        v(3, "CurrentBackground", self.CurrentBackground);
        v(4, "BackgroundDataCore", self.BackgroundDataCore);
        v(5, "PlayingDataCore", self.PlayingDataCore);
        v(6, "CharaDataCore", self.CharaDataCore);
        v(7, "CollectionDataCore", self.CollectionDataCore);
        v(8, "FieldDataCore", self.FieldDataCore);
        v(9, "DishCount", self.DishCount);
        v(10, "FavoriteDataCore", self.FavoriteDataCore);
        v(11, "RoomsCore", self.RoomsCore);
        v(12, "ItemCore", self.ItemCore);
        v(13, "BlossomedDataCore", self.BlossomedDataCore);
        v(14, "Progress", self.Progress);
        v(15, "MixHedgehogPattern", self.MixHedgehogPattern);
        v(16, "FreeAlbumCapacity", self.FreeAlbumCapacity);
        v(17, "InBoxPresentsCore", self.InBoxPresentsCore);
        v(18, "ShareHistoriesCore", self.ShareHistoriesCore);
        v(19, "DailyDataCore", self.DailyDataCore);
        v(20, "SupportNumber", self.SupportNumber);
        v(21, "LastLotteryGoodsTime", self.LastLotteryGoodsTime);
        v(22, "LastOnlineTime", self.LastOnlineTime);
    }
};

}  // namespace LocalApplication::Save::OldData
