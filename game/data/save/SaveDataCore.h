/*
 * Lays out the root record of the game-state file as 24 elements. Writing emits the members in the
 * order of the calls and reading consumes them in the same order, so a member put in the middle
 * would shift all later ones in existing files.
 */
#pragma once
#include "game/data/save/SaveData.h"

namespace LocalApplication::Save {

class SaveDataCore final : public SaveData {
public:
    static constexpr const char* RecordName = "SaveDataCore";

    // Self is const when writing and mutable when reading, so one list serves both directions.
    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "LastSaveTime", self.LastSaveTime);
        v(1, "Silver", self.Silver);
        v(2, "Gold", self.Gold);
        v(3, "CurrentBackground", self.CurrentBackground);
        v(4, "BackgroundDataCore", self.BackgroundData);
        v(5, "PlayingDataCore", self.PlayingData);
        v(6, "CharaDataCore", self.CharaData);
        v(7, "CollectionDataCore", self.CollectionData);
        v(8, "FieldDataCore", self.FieldData);
        v(9, "DishCount", self.DishCount);
        v(10, "FavoriteDataCore", self.FavoriteData);
        v(11, "RoomsCore", self.Rooms);
        v(12, "ItemCore", self.Item);
        v(13, "BlossomedDataCore", self.BlossomedData);
        v(14, "Progress", self.Progress);
        v(15, "MixHedgehogPattern", self.MixHedgehogPattern);
        v(16, "FreeAlbumCapacity", self.FreeAlbumCapacity);
        v(17, "InBoxPresentsCore", self.InBoxPresents);
        v(18, "ShareHistoriesCore", self.ShareHistories);
        v(19, "DailyDataCore", self.DailyData);
        v(20, "SupportNumber", self.SupportNumber);
        v(21, "LastLotteryGoodsTime", self.LastLotteryGoodsTime);
        v(22, "LastOnlineTime", self.LastOnlineTime);
        // SaveData0 has no such element. If an array of 23 were read with this list, key 23 would
        // lie beyond it and the pointer would stay null.
        v(23, "LuckyFlowerCore", self.LuckyFlower);
    }
};

}  // namespace LocalApplication::Save
