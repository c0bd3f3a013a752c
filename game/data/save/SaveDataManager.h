#pragma once
// The game-state store and the facade through which every scene reads and
// changes the persistent game state. Every mutator takes a trailing doSave:
// true sets the dirty mark (the store writes at the end of the frame), false
// leaves the mark as it was; no operation clears it. Values with a range are
// clamped into it; an operation on a missing plot, creature, room or item row
// does nothing and gives a neutral result. Sequences are snapshots; lists and
// maps named "live" are the record's own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DateTime.h"
#include "engine/device/TimeSpan.h"
#include "game/data/master/FlowerColor.h"
#include "game/data/master/StemLength.h"
#include "game/data/save/CharaHash.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/HedgehogId.h"
#include "game/data/save/LuckyFlowerState.h"
#include "game/data/save/PresentData.h"
#include "game/data/save/SaveData.h"
#include "game/data/save/SaveManager.h"

namespace LocalApplication {

class EventCharaOds;
class EventDateOds;
class FlowerKindOds;
class HolePositions;
class ILocalizable;
class IGoodsOds;
class IIllustrationOds;
class IItemOds;
class IShopOds;
class WrappingOds;

class SaveDataManager : public SaveManager<SaveDataManager, Save::SaveData, Save::ISaveData> {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;
    using FlowerMap = HedgehogId::FlowerMap;

    // Words of the progress dictionary and numbers of the progress flags.
    struct ProgressId {
        static constexpr int Flags = 0, LoginDay = 1, LastEventDialog = 2, Flags2 = 5, ReceivedCompensation = 90,
                             DispedItem = 100, DispedSeed = 150, DispedGoods = 200, DispedEventGoods = 360,
                             DispedWrapping = 700, PlacedGoods = 2000, PlacedEventGoods = 2200,
                             EventLoginDay = 10000;
        static constexpr int ExpandGarden = 0, DisableSprinklerPopup = 1, RoomTutorial = 2, PinchTutorial = 3,
                             SprinklerTutorial = 4, SkinshipTutorial = 5, SurveyTutorial = 6, AmpouleTutorial = 7,
                             FlowerTimerTutorial = 8, FlowerFrameTutorial = 9, FlowerCountTutorial = 10,
                             FavoriteTutorial = 11, FeedBoxTutorial = 12, CrossBreedingTutorial = 13,
                             CareTutorial = 14, PlantTutorial = 15, ItemSceneTutorial = 16, SendCharaTutorial = 17,
                             BackgroundTutorial = 18, GoodsTutorial = 19, CharaAlbumTutorial = 20,
                             BestAlbumTutorial = 21, PresentTutorial = 22, WitheredTutorial = 23,
                             RoomTutorial2 = 24, WithedCutGuidance = 25, MarshmallowTutorial = 26,
                             PhotoDeleteGuidance = 27, PhotoFavoriteGuidance = 28, AlbumSceneTutorial = 29,
                             MedalIconTutorial = 30, TermsAgree = 31, BestShotTutorial = 32, CameraTutorial = 33;
    };

    static constexpr const char* FileName = "savedata.dat";
    static constexpr int LostFieldId = -10;
    static constexpr int FavoriteFieldId = -1;
    static constexpr int NoFieldId = INT32_MIN;

    std::string path() const override;

    // The garden's wandering visitor, counted among the creatures that stand
    // somewhere; the garden sets it.
    static std::function<CharaHashPtr()> freeChara;
    // Runs before the favourite space is emptied with dishes still filled, so
    // that the feed boxes give them back to the player first; the
    // creatures set it.
    static std::function<void()> beforeFavoriteEmptied;

    // ---- currencies, clock marks, support number, progress ----
    int GetGold();
    int GetSilver();
    void SetGold(std::int64_t money, bool doSave);
    void SetSilver(std::int64_t money, bool doSave);
    engine::DateTime GetLastSaveTime();
    void SetLastSaveTime(engine::DateTime time, bool doSave);
    void RecoverTime(bool doSave);
    void AdvanceTime(engine::TimeSpan time, bool doSave);
    engine::DateTime GetOnlineLimitTime();
    void SetLastOnlineTime(engine::DateTime time, bool doSave);
    // Drawn and stored first when the game was started before the support
    // settings could be read.
    std::uint64_t GetSupportNumber();
    void SetSupportNumber(std::uint64_t supportNumber, bool doSave);
    int GetProgress(int progressId);
    void SetProgress(int progressId, int progress, bool doSave);
    static int GetFlagProgressId(int& flagId);
    bool IsProgressFlag(int flagId);
    void SetProgressFlag(int flagId, bool flag, bool doSave);
    std::vector<const EventDateOds*> GetShowedEventDialogList(const std::vector<const EventDateOds*>& data);
    bool IsShowedEventDialog(const EventDateOds* data);
    void SetShowedEventDialog(const EventDateOds* data, bool doSave);
    bool IsRecievedCompensation(int compensationId);
    void SetRecievedCompensation(int compensationId, bool doSave);
    static int GetNewShopProgressId(const IShopOds* data);
    bool IsNewShop(const IShopOds* data);
    void DeleteNewShop(const IShopOds* data, bool doSave);
    bool IsNewWrapping(const WrappingOds* data);
    void DeleteNewWrapping(const WrappingOds* data, bool doSave);
    static int GetPlacedGoodsProgressId(const IGoodsOds* data);
    bool IsNewPlaceGoods(const IGoodsOds* data);
    void DeleteNewPlaceGoods(const IGoodsOds* data, bool doSave);
    static int GetLoginProgressId(int eventId);
    int GetLoginDay(int eventId);
    void AddLoginDay(int eventId, bool isLast, bool doSave);
    bool IsCheckedLogin();

    // ---- plots, seeds and the entry of creatures ----
    std::shared_ptr<Save::FieldData> GetFieldData(int placeId);
    void AddField(int fieldId, bool doSave);
    std::vector<int> GetFieldIds();
    int GetSeed(int placeId);
    void AddSeed(int placeId, int seedId, engine::TimeSpan time, bool doSave);
    void EatSeed(int placeId, bool doSave);
    bool IsEmptyField(int placeId);
    int GetEmptyField();
    engine::TimeSpan GetCharaTime(int fieldId);
    int GetFieldCharaCount(bool addReserved);
    CharaHashPtr GetFieldChara(int fieldId);
    void SetChara(int fieldId, CharaHashPtr charaHash, bool doSave);
    void SetEmptyField(int fieldId, bool doSave);
    int GetFieldId(const CharaHashPtr& charaHash);
    bool Replanting(const CharaHashPtr& charaHash, int oldField, int newField, bool doSave);
    bool SetPlant(const CharaHashPtr& charaHash, int field, bool doSave);
    bool MovePlanter(int oldField, int newField, bool doSave);
    void RemovePlanter(int fieldId, bool doSave);
    std::vector<CharaHashPtr> GetFieldCharaList(bool includeLost);
    bool IsCharaField(const CharaHashPtr& charaHash);
    void CheckLostPlanterChara(bool doSave);
    bool IsLostChara(const CharaHashPtr& charaHash);
    std::vector<CharaHashPtr> GetLostCharacters();
    std::vector<CharaHashPtr> GetCharaHashes(int charaId, bool includePresent);
    CharaHashPtr EntryChara(int charaId, int holeId, bool doSave);
    CharaHashPtr EntryChara(int charaId, bool doSave);
    CharaHashPtr EntryRareChara(const EventCharaOds* chara, bool doSave);
    CharaHashPtr CreateArrangementChara(int charaId, int holeId);
    std::vector<CharaHashPtr> GetExistsCharaHashes(bool isMyHedgehog);
    bool IsCharaFree(const CharaHashPtr& charaHash);
    bool IsCharaFree(int charaId);
    void RemoveCharaData(const CharaHashPtr& charaHash, bool doSave);
    void OrganizeCharaData(bool doSave);
    // The key after the highest in use; null once the keys are used up.
    CharaHashPtr NextCharaHash();

    // ---- creature records and their flowers ----
    template <class T>
    std::shared_ptr<T> GetCharaData(const CharaHashPtr& charaHash) {
        const auto record = FindCharaRecord(charaHash);
        return record ? SaveHelper::CheckDataVersion<T>(record) : nullptr;
    }
    std::optional<HedgehogId> GetCharaId(const CharaHashPtr& charaHash);
    static bool IsMyHedgehog(const std::optional<HedgehogId>& charaId);
    bool IsMyHedgehog(const CharaHashPtr& charaHash);
    const HolePositions* GetHolePositions(const CharaHashPtr& charaHash);
    // Live; an empty map of no record when the creature has no flowers.
    const FlowerMap& GetCharaFlowers(const CharaHashPtr& charaHash);
    std::vector<int> GetEmptyHoles(const CharaHashPtr& charaHash);
    void SetCharaFlower(const CharaHashPtr& charaHash, int holeId, std::shared_ptr<IFlowerData> flowerData,
                        bool doSave);
    void SetFlowerTime(const CharaHashPtr& charaHash, int holeId, engine::DateTime finishTime, bool doSave);
    void SetWateredDate(const CharaHashPtr& charaHash, int holeId, bool doSave);
    void SetStemLength(const CharaHashPtr& charaHash, int flowerIndex, StemLength length, bool doSave);
    void RemoveFlower(const CharaHashPtr& charaHash, int index, bool doSave);
    int GetCharaFlowerCount(int flowerId, bool excludePresentChara,
                            const std::function<bool(const Save::FlowerData&)>& func);
    int GetCharaFlowerCount(int flowerId, const std::function<bool(const Save::FlowerData&)>& func);

    // ---- feeding dishes and items ----
    int GetDishCount();
    void UpgradePlaceDish(int num, bool doSave);
    const std::vector<int>& GetPlaceFeeds();
    int GetPlaceFeedsCount();
    bool AddPlaceFeed(int feedId, bool doSave);
    void SwapPlaceFeed(int index1, int index2, bool doSave);
    void RemovePlaceFeed(int index, bool consume, bool doSave);
    void RemovePlaceAllFeed(bool doSave);
    // Empty for a room that does not exist.
    const std::vector<int>& GetRoomFeeds(int roomId);
    int GetRoomFeedsCount(int roomId);
    bool AddRoomFeed(int roomId, int feedId, bool doSave);
    void SwapRoomFeed(int roomId, int index1, int index2, bool doSave);
    void RemoveRoomFeed(int roomId, int index, bool consume, bool doSave);
    void RemoveRoomAllFeed(int roomId, bool doSave);
    const std::vector<std::shared_ptr<Save::ItemData>>& GetItemList();
    int GetItemIndex(int itemId);
    int GetItemCount(int itemId);
    bool IsHaveItem(int itemId, int num);
    bool IsCollectionItem(int itemId);
    int GetItemOrder(int itemId);
    void AddItem(const IItemOds* odsData, int add, bool doSave);
    void AddItem(int itemId, int add, bool doSave);
    void SetItem(const IItemOds* odsData, int count, bool doSave);
    void SetItem(int itemId, int count, bool doSave);
    bool IsNewItem(const IItemOds* item);
    void DeleteNewItem(int itemId, bool doSave);

    // ---- goods, play slots, backgrounds and rooms ----
    int GetBackground();
    std::shared_ptr<Save::BackgroundData> GetBackgroundData();
    void SetBackground(int backgroundId, bool doSave);
    int GetParts(int partsType);
    void SetParts(int partsType, int partsId, bool doSave);
    int GetPlaceGoods(int placeId);
    void SetPlaceGoods(int placeId, const IGoodsOds* goods, bool doSave);
    void RemovePlaceGoods(int placeId, bool doSave);
    int GetGoodsCount();
    int GetGoodsCount(int goodsId);
    int GetPlanterCharaLength();
    std::vector<int> GetPlayingPlaceIds();
    // The place's slots, empty when it has none. A copy of the list, so it
    // stays valid while the map grows; the slots in it are the live records.
    std::vector<std::shared_ptr<Save::PlayingData>> GetPlayings(int placeId);
    std::vector<CharaHashPtr> GetPlayingCharas(int placeId);
    int GetPlayingCharaCount();
    bool CanSetPlaying(int placeId, int index);
    bool IsPlaying(const CharaHashPtr& charaHash);
    bool IsPlaying(int charaId, bool includePresent);
    bool IsPlaying(const EventCharaOds* data);
    bool CheckEventDrop(int placeId);
    void CheckPlayingTime(bool doSave);
    void SetPlayingChara(int placeId, int index, const CharaHashPtr& charaHash, engine::TimeSpan time, bool doSave);
    void RemovePlayingChara(int placeId, const CharaHashPtr& charaHash, bool doSave);
    void RemovePlayingCharas(int placeId, bool doSave);
    engine::DateTime GetLastLotteryGoodsTime();
    void SetLastLotteryGoodsTime(bool doSave);
    int GetRoomLength();
    std::shared_ptr<Save::RoomData> GetRoomData(int roomId);
    void AddRoom(bool doSave);
    void RestoreRooms(int count, bool doSave);
    // Both size a room's array on first use (RoomData::BackgroundData).
    int GetRoomBackground(int roomId, int backgroundType);
    void SetRoomBackground(int roomId, int backgroundType, int backgroundId, bool doSave);
    void ResetRoomParts(int roomId, int partsCount, bool doSave);
    CharaHashPtr GetRoomChara(int roomId);
    void SetRoomChara(int roomId, CharaHashPtr hash, bool doSave);

    // ---- daily record, presents, share history and lucky flower ----
    std::shared_ptr<Save::DailyData> GetDailyData();
    int GetRemainingPresent();
    bool IsRecievedPresentToday();
    void DecrementRemainingPresent(bool doSave);
    void ResetRemainingPresent(bool doSave);
    bool IsRemainingAdTicket();
    void DecrementRemainingAdTicket(bool doSave);
    bool IsRemainingInterstitial();
    void DecrementInterstitial(bool doSave);
    bool IsSeedInterstitial();
    bool IsCheckedWither();
    void SetCheckedWither(bool doSave);
    bool IsSettedMarshmallow();
    void SetMarshMallowFlag(bool flag, bool doSave);
    bool IsSettedCakeMFlag();
    void SetCakeMlag(bool flag, bool doSave);
    bool IsInBoxPresent();
    std::vector<std::shared_ptr<Save::ShareData>> GetInBoxPresents();
    void AddInBoxPresent(std::shared_ptr<Save::ShareData> data, bool doSave);
    void RemoveInBoxPresent(const std::shared_ptr<Save::ShareData>& data, bool doSave);
    bool IsRecievedPresent(const std::shared_ptr<Save::PresentData>& data);
    CharaHashPtr SetPresentChara(std::shared_ptr<Save::PresentData> data, bool doSave);
    std::shared_ptr<Save::PresentData> GetPresentData(const CharaHashPtr& presentId);
    engine::DateTime GetCharaRecievedDate(const CharaHashPtr& charaHash);
    void AddShareHistory(std::shared_ptr<Save::ShareData> shareData, bool doSave);
    std::vector<std::shared_ptr<Save::ShareData>> GetShareHistory();
    int GetLuckyFlower();
    engine::DateTime GetLuckyFlowerLimit();
    void SetLuckyFlower(const FlowerKindOds* flower, bool doSave);
    Save::LuckyFlowerState GetDailyFlowerState();
    void ChangeDailyFlowerState(Save::LuckyFlowerState state, bool doSave);

    // ---- picture book ----
    std::shared_ptr<Save::CollectionData> GetCollectionData(int charaId);
    std::vector<int> GetEnableCharaIds();
    int GetCharaComeCount(int charaId);
    void AddComeCount(int charaId, bool doSave);
    bool IsNamedChara(int charaId);
    void ChangeCharaName(int charaId, std::optional<std::string> name, bool doSave);
    // The name the player gave the kind, else the creature table's name
    // (empty for a kind without a row).
    std::shared_ptr<ILocalizable> GetCharaName(int charaId);
    // Null without a creature record; a gift's own name; else the kind's name.
    std::shared_ptr<ILocalizable> GetCharaName(const CharaHashPtr& charaHash);
    std::vector<int> GetFlowerRanking(int charaId);
    void AddCharaFlower(int charaId, int flowerId, bool doSave);
    std::vector<int> GetGoodsRanking(int charaId);
    void AddGoodsCount(int charaId, int goodsId, bool doSave);
    int GetSkinshipCount(int charaId);
    void AddSkinshipCount(int charaId, bool doSave);
    int GetAlbumCapacity(int albumId);
    void AddAlbumCapacity(int albumId, bool doSave);
    bool IsNewCollection(const IIllustrationOds* data);
    void DeleteNewCollection(const IIllustrationOds* data, bool doSave);
    int GetMixPattern();
    void ChangeMixPattern(int pattern, bool doSave);
    std::shared_ptr<Save::BlossomedData> GetBlossomedData(int flowerId);
    bool IsCollectionFlower(int flowerId);
    void BlossomFlower(int flowerId, FlowerColor color, bool doSave);
    int GetBlossomedCount(int flowerId, FlowerColor color);
    int GetBlossomedAllCount(int flowerId);
    bool IsBlossomedColor(int flowerId, FlowerColor color);
    bool IsLockFlower(int flowerId, FlowerColor color);
    void SetLockFlower(int flowerId, FlowerColor color, bool isLock, bool doSave);
    FlowerColor GetSelectColor(const FlowerKindOds* odsData);
    FlowerColor GetSelectColor(int flowerId);
    void SetSelectColor(int flowerId, FlowerColor colorId, bool doSave);

    // The opening tutorial is over: the first item row of item type 3 was
    // ever obtained.
    bool IsFinishedTutorial();

protected:
    std::shared_ptr<Save::SaveData> InitialData() override;

private:
    std::shared_ptr<Save::IPersonalData> FindCharaRecord(const CharaHashPtr& charaHash);
    std::vector<std::shared_ptr<Save::PlayingData>>* FindPlayings(int placeId);
    void AddPlayingSlots(int placeId, int count, engine::DateTime now);
    void FreeSlot(Save::PlayingData& slot, engine::DateTime now);
    std::shared_ptr<Save::RoomData> FindRoom(int roomId);
    std::shared_ptr<Save::ItemData> FindItem(int itemId);
    void SetDataFlag(int progressId, int bit, bool doSave);
    bool IsDataFlag(int progressId, int bit);
};

}  // namespace LocalApplication
