/*
 * Specialises UnionTable for each record interface, giving the union's name and the list of its
 * cases, each pairing a number with a record class. Several unions keep OldData classes beside the
 * current one, so records stored in an earlier layout still have a class to be read into. A number
 * has meaning only within its own union: PresentDataCore is 100 under IPersonalData but 0 under
 * IPresentData. Since the numbers are stored in files, a number in use must keep its class, and a
 * new layout needs a new number.
 */
#pragma once
// The type keys of every union of the save, album and gift files. A stored
// record's key names its class and so its layout version.
#include "game/data/save/AdRemainingDataCore.h"
#include "game/data/save/AlbumDataCore.h"
#include "game/data/save/BackgroundData.h"
#include "game/data/save/BlossomedDataCore.h"
#include "game/data/save/CharaHashCore.h"
#include "game/data/save/CollectionDataCore.h"
#include "game/data/save/DailyData0.h"
#include "game/data/save/DailyData1.h"
#include "game/data/save/DailyData2.h"
#include "game/data/save/DailyData3.h"
#include "game/data/save/DailyDataCore.h"
#include "game/data/save/EventShareData.h"
#include "game/data/save/FavoriteDataCore.h"
#include "game/data/save/FieldDataCore.h"
#include "game/data/save/FlowerColorDataCore.h"
#include "game/data/save/FlowerData0.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/Format.h"
#include "game/data/save/GrowthData0.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/ItemData0.h"
#include "game/data/save/ItemDataCore.h"
#include "game/data/save/LabelDataCore.h"
#include "game/data/save/LuckyFlowerDataCore.h"
#include "game/data/save/PersonalDataCore.h"
#include "game/data/save/PhotoDataCore.h"
#include "game/data/save/PlayingDataCore.h"
#include "game/data/save/PresentDataCore.h"
#include "game/data/save/RareCharaDataCore.h"
#include "game/data/save/RoomDataCore.h"
#include "game/data/save/SaveData0.h"
#include "game/data/save/SaveDataCore.h"
#include "game/data/save/ShareDataCore.h"

#include <tuple>

namespace LocalApplication::Save {

// Takes the cases as variadic arguments because the preprocessor splits UnionCase<0, X> at its
// comma; __VA_ARGS__ puts the pieces back together inside the tuple. FullName must be a string
// literal, as it is joined to the prefix by literal concatenation: "Save.IItemData" gives
// "global::LocalApplication.Save.IItemData". The macro is undefined at the end so that it does not
// reach the files that include this header.
#define POMELIN_SAVE_UNION(Interface, FullName, ...)                      \
    template <>                                                           \
    struct UnionTable<Interface> {                                        \
        static constexpr const char* Name = "global::LocalApplication." FullName; \
        using Cases = std::tuple<__VA_ARGS__>;                            \
    };

// The number is written out in each case and does not follow from its position: EventShareData is
// the second case of IShareData, yet its key is 100. IFlowerData holds two families, flowers at 0
// and 1 and growths at 100 and 101, each with its OldData class first. Its name also has no
// "Save." part, unlike the others.
POMELIN_SAVE_UNION(ISaveData, "Save.ISaveData", UnionCase<0, OldData::SaveData0>, UnionCase<1, SaveDataCore>)
POMELIN_SAVE_UNION(IAlbumData, "Save.IAlbumData", UnionCase<0, AlbumDataCore>)
POMELIN_SAVE_UNION(IShareData, "Save.IShareData", UnionCase<0, ShareDataCore>, UnionCase<100, EventShareData>)
POMELIN_SAVE_UNION(IPersonalData, "Save.IPersonalData", UnionCase<0, PersonalDataCore>,
                   UnionCase<100, PresentDataCore>, UnionCase<200, RareCharaDataCore>)
POMELIN_SAVE_UNION(IPresentData, "Save.IPresentData", UnionCase<0, PresentDataCore>)
POMELIN_SAVE_UNION(ICharaHash, "Save.ICharaHash", UnionCase<0, CharaHashCore>)
POMELIN_SAVE_UNION(IFlowerData, "IFlowerData", UnionCase<0, OldData::FlowerData0>, UnionCase<1, FlowerDataCore>,
                   UnionCase<100, OldData::GrowthData0>, UnionCase<101, GrowthDataCore>)
POMELIN_SAVE_UNION(IItemData, "Save.IItemData", UnionCase<0, OldData::ItemData0>, UnionCase<1, ItemDataCore>)
POMELIN_SAVE_UNION(IDailyData, "Save.IDailyData", UnionCase<0, OldData::DailyData0>, UnionCase<1, OldData::DailyData1>,
                   UnionCase<2, OldData::DailyData2>, UnionCase<3, OldData::DailyData3>, UnionCase<4, DailyDataCore>)
POMELIN_SAVE_UNION(IAdRemainingData, "Save.IAdRemainingData", UnionCase<0, AdRemainingDataCore>)
POMELIN_SAVE_UNION(IBackgroundData, "Save.IBackgroundData", UnionCase<0, BackgroundData>)
POMELIN_SAVE_UNION(IBlossomedData, "Save.IBlossomedData", UnionCase<0, BlossomedDataCore>)
POMELIN_SAVE_UNION(ICollectionData, "Save.ICollectionData", UnionCase<0, CollectionDataCore>)
POMELIN_SAVE_UNION(IFavoriteData, "Save.IFavoriteData", UnionCase<0, FavoriteDataCore>)
POMELIN_SAVE_UNION(IFieldData, "Save.IFieldData", UnionCase<0, FieldDataCore>)
POMELIN_SAVE_UNION(IFlowerColorData, "Save.IFlowerColorData", UnionCase<0, FlowerColorDataCore>)
POMELIN_SAVE_UNION(ILabelData, "Save.ILabelData", UnionCase<0, LabelDataCore>)
POMELIN_SAVE_UNION(ILuckyFlowerData, "Save.ILuckyFlowerData", UnionCase<0, LuckyFlowerDataCore>)
POMELIN_SAVE_UNION(IPhotoData, "Save.IPhotoData", UnionCase<0, PhotoDataCore>)
POMELIN_SAVE_UNION(IPlayingData, "Save.IPlayingData", UnionCase<0, PlayingDataCore>)
POMELIN_SAVE_UNION(IRoomData, "Save.IRoomData", UnionCase<0, RoomDataCore>)

#undef POMELIN_SAVE_UNION

}  // namespace LocalApplication::Save
