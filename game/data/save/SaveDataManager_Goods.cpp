// Garden backgrounds, goods and their play slots, and the rooms.
#include <algorithm>

#include "game/core/GameConst.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilRandom.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/save/PlayingDataCore.h"
#include "game/data/save/RareCharaData.h"
#include "game/data/save/RoomDataCore.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

using engine::DateTime;
using engine::TimeSpan;
using CharaHashPtr = SaveDataManager::CharaHashPtr;
using Slots = std::vector<std::shared_ptr<Save::PlayingData>>;

namespace {

// Cool times in minutes, the upper bound excluded.
constexpr float NewGoodsRestMin = 5.0f, NewGoodsRestMax = 10.0f;
constexpr float LeaveRestMin = 1.0f, LeaveRestMax = 3.0f;

// Each call draws its own random length, so slots set in one pass do not all come free together.
// For 5 and 10 minutes at 12:00 the result lies between 12:05 and 12:10.
DateTime RestUntil(DateTime now, float minMinutes, float maxMinutes) {
    return now + TimeSpan::FromMinutes(Util::RandomFloat(minMinutes, maxMinutes));
}

// The -1 that GetPlaceGoods gives for an empty place falls on the ordinary side.
bool IsEventGoodsId(int goodsId) { return goodsId >= 10000; }

}  // namespace

int SaveDataManager::GetBackground() { return Data()->CurrentBackground; }

std::shared_ptr<Save::BackgroundData> SaveDataManager::GetBackgroundData() {
    const auto* found = Data()->BackgroundData.Find(Data()->CurrentBackground);
    // The default is not stored in the save data. A method that changes the result has to put it
    // back with Set, as SetParts and SetPlaceGoods do, or the change is lost.
    return found && *found ? *found : Save::BackgroundData::Create();
}

void SaveDataManager::SetBackground(int backgroundId, bool doSave) {
    auto data = Data();
    // Choosing the current background again must not go on, since the clearing below would remove
    // the creatures that are playing.
    if (data->CurrentBackground == backgroundId) return;
    // The id has to change before GetBackgroundData is called below, because that method reads it
    // to pick the record.
    data->CurrentBackground = backgroundId;
    data->PlayingData.clear();
    const DateTime now = TimeUtil::GetCheckedCurrentTime(false);
    const auto background = GetBackgroundData();  // keeps a fresh default alive through the loop
    for (const auto& [place, goodsId] : background->Goods) {
        if (IsEventGoodsId(goodsId)) continue;
        const GoodsOds* goods = GoodsOds::GetData(goodsId);
        // Only goods of the Default type get play slots. Goods without a table row are skipped, as
        // are places that already have slots.
        if (!goods || goods->Type() != GoodsType::Default || FindPlayings(place)) continue;
        AddPlayingSlots(place, goods->CharaNum(), now);
    }
    ApplySave(doSave);
}

int SaveDataManager::GetParts(int partsType) {
    const auto background = GetBackgroundData();
    // A type outside the array reads as 0, so a caller cannot tell it from a stored 0.
    if (partsType < 0 || static_cast<std::size_t>(partsType) >= background->Parts.size()) return 0;
    return background->Parts[static_cast<std::size_t>(partsType)];
}

void SaveDataManager::SetParts(int partsType, int partsId, bool doSave) {
    const auto background = GetBackgroundData();
    if (partsType < 0 || static_cast<std::size_t>(partsType) >= background->Parts.size()) return;
    background->Parts[static_cast<std::size_t>(partsType)] = partsId;
    // Needed when the background had no record yet: the object changed above is then a fresh
    // default that the save data does not hold.
    Data()->BackgroundData.Set(Data()->CurrentBackground, background);
    ApplySave(doSave);
}

int SaveDataManager::GetPlaceGoods(int placeId) {
    const int* goods = GetBackgroundData()->Goods.Find(placeId);
    return goods ? *goods : -1;
}

void SaveDataManager::SetPlaceGoods(int placeId, const IGoodsOds* goods, bool doSave) {
    if (!goods) return;
    const auto background = GetBackgroundData();
    // Whatever stood at the place is replaced, and the record is then stored in case it was a
    // fresh default.
    background->Goods.Set(placeId, goods->GoodsId());
    Data()->BackgroundData.Set(Data()->CurrentBackground, background);
    if (goods->Type() == GoodsType::Default && !FindPlayings(placeId))
        AddPlayingSlots(placeId, goods->CharaNum(), TimeUtil::GetCheckedCurrentTime(false));
    ApplySave(doSave);
}

void SaveDataManager::RemovePlaceGoods(int placeId, bool doSave) {
    const auto background = GetBackgroundData();
    // Removing from an empty place ends here, so it neither stores a default record nor asks for a
    // save.
    if (!background->Goods.Remove(placeId)) return;
    Data()->BackgroundData.Set(Data()->CurrentBackground, background);
    // The slots go with the goods, and any creatures in them lose their place at once, with no
    // cool time. Their records stay in CharaData.
    Data()->PlayingData.Remove(placeId);
    ApplySave(doSave);
}

int SaveDataManager::GetGoodsCount() { return static_cast<int>(GetBackgroundData()->Goods.size()); }

int SaveDataManager::GetGoodsCount(int goodsId) {
    const auto background = GetBackgroundData();  // may be a fresh default
    const auto& goods = background->Goods;
    // Counts places, not kinds: the same goods set at three places give 3.
    return static_cast<int>(std::count_if(goods.begin(), goods.end(), [goodsId](const auto& e) { return e.second == goodsId; }));
}

// Adds up how many creatures the planters of the current background hold: planters for 3 and 5
// give 8. Event goods are turned into null before the table lookup and add nothing.
int SaveDataManager::GetPlanterCharaLength() {
    std::int64_t sum = 0;
    const auto background = GetBackgroundData();
    for (const auto& [place, goodsId] : background->Goods) {
        const GoodsOds* goods = IsEventGoodsId(goodsId) ? nullptr : GoodsOds::GetData(goodsId);
        if (goods && (goods->Type() == GoodsType::OrnamentalPlanter || goods->Type() == GoodsType::SowingPlanter))
            sum += goods->CharaNum();
    }
    // The sum is kept in 64 bits and clamped only here, so many or odd table values cannot
    // overflow the int result.
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

// The pointer leads into the save data and is good only until PlayingData changes. An empty list
// gives null too, so goods with no slots look the same as a place without an entry.
Slots* SaveDataManager::FindPlayings(int placeId) {
    auto* slots = Data()->PlayingData.Find(placeId);
    return slots && !slots->empty() ? slots : nullptr;
}

void SaveDataManager::AddPlayingSlots(int placeId, int count, DateTime now) {
    Slots slots;
    for (int i = 0; i < count; ++i)
        slots.push_back(Save::PlayingData::Create(RestUntil(now, NewGoodsRestMin, NewGoodsRestMax)));
    // Set replaces the former list together with its creatures, which is why callers check
    // FindPlayings first. A count of 0 or less stores an empty list.
    Data()->PlayingData.Set(placeId, std::move(slots));
}

void SaveDataManager::FreeSlot(Save::PlayingData& slot, DateTime now) {
    slot.SetCoolTime(RestUntil(now, LeaveRestMin, LeaveRestMax));
}

std::vector<int> SaveDataManager::GetPlayingPlaceIds() { return Data()->PlayingData.Keys(); }

Slots SaveDataManager::GetPlayings(int placeId) {
    const auto* slots = Data()->PlayingData.Find(placeId);
    // The list is a copy, but its slots are shared with the save data: changing a slot takes
    // effect, while replacing one in the copy does not. Methods that may replace a slot use
    // FindPlayings instead.
    return slots ? *slots : Slots();
}

std::vector<CharaHashPtr> SaveDataManager::GetPlayingCharas(int placeId) {
    std::vector<CharaHashPtr> charas;
    // Empty slots stay in the list as null so that each index still matches its slot.
    for (const auto& slot : GetPlayings(placeId)) charas.push_back(slot ? slot->Chara : nullptr);
    return charas;
}

int SaveDataManager::GetPlayingCharaCount() {
    const DateTime now = TimeUtil::GetCheckedCurrentTime(false);
    int count = 0;
    for (const auto& [place, slots] : Data()->PlayingData)
        for (const auto& slot : slots)
            if (slot && slot->Chara && slot->EndTime > now) ++count;
    return count;
}

bool SaveDataManager::CanSetPlaying(int placeId, int index) {
    const auto slots = GetPlayings(placeId);
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return false;
    const auto& slot = slots[static_cast<std::size_t>(index)];
    // The slot must hold no creature and its end time must lie strictly in the past. A place
    // without slots, an index outside the list and a null slot all answer false.
    return slot && !slot->Chara && slot->EndTime < TimeUtil::GetCurrentTime(false);
}

bool SaveDataManager::IsPlaying(const CharaHashPtr& charaHash) {
    if (!charaHash) return false;
    for (const auto& [place, slots] : Data()->PlayingData)
        for (const auto& slot : slots)
            if (slot && Save::CharaHash::Equals(slot->Chara.get(), charaHash.get())) return true;
    return false;
}

bool SaveDataManager::IsPlaying(int charaId, bool includePresent) {
    // One kind can have several keys, for example an own hedgehog and presents, so each key is
    // tested in turn.
    const auto keys = GetCharaHashes(charaId, includePresent);
    return std::any_of(keys.begin(), keys.end(), [this](const CharaHashPtr& key) { return IsPlaying(key); });
}

bool SaveDataManager::IsPlaying(const EventCharaOds* data) {
    if (!data) return false;
    // The table has no conflicting kinds yet; only shared members count.
    const std::vector<int> members = data->Charas();
    for (const auto& [place, slots] : Data()->PlayingData) {
        for (const auto& slot : slots) {
            // The lookup is limited to group records, so slots with a single creature are passed
            // over.
            const auto group = slot ? GetCharaData<Save::RareCharaData>(slot->Chara) : nullptr;
            const EventCharaOds* row = group ? EventCharaOds::GetDataByCharaId(group->CharaId) : nullptr;
            if (!row) continue;
            for (int member : row->Charas())
                if (std::find(members.begin(), members.end(), member) != members.end()) return true;
        }
    }
    return false;
}

bool SaveDataManager::CheckEventDrop(int placeId) {
    const auto slots = GetPlayings(placeId);
    // Only the first slot decides. It must still hold its creature, so the answer can be true only
    // before that slot is freed.
    if (slots.empty() || !slots.front() || !slots.front()->Chara) return false;
    return slots.front()->EndTime < TimeUtil::GetCurrentTime(false);
}

void SaveDataManager::CheckPlayingTime(bool doSave) {
    const DateTime now = TimeUtil::GetCheckedCurrentTime(false);
    for (const int place : Data()->PlayingData.Keys()) {
        const int goodsId = GetPlaceGoods(place);
        // Creatures at event goods are left in their slots when their time is up, so that
        // CheckEventDrop can still find them.
        if (IsEventGoodsId(goodsId)) continue;
        for (const auto& slot : GetPlayings(place))
            if (slot && slot->Chara && slot->EndTime < now) FreeSlot(*slot, now);
    }
    ApplySave(doSave);
}

void SaveDataManager::SetPlayingChara(int placeId, int index, const CharaHashPtr& charaHash, TimeSpan time,
                                      bool doSave) {
    Slots* slots = FindPlayings(placeId);
    if (!slots || index < 0 || static_cast<std::size_t>(index) >= slots->size()) return;
    auto& slot = (*slots)[static_cast<std::size_t>(index)];
    // A null slot is filled in place, which is why the list comes from FindPlayings and not as a
    // copy.
    if (!slot) slot = Save::PlayingData::Create(DateTime::MinValue());
    // The duration is turned into an end time here, and the other methods compare against that.
    // Whether the slot is free is not checked, so callers ask CanSetPlaying first.
    slot->SetChara(charaHash, TimeUtil::GetCheckedCurrentTime(false) + time);
    ApplySave(doSave);
}

void SaveDataManager::RemovePlayingChara(int placeId, const CharaHashPtr& charaHash, bool doSave) {
    Slots* slots = FindPlayings(placeId);
    if (!slots || !charaHash) return;
    for (const auto& slot : *slots) {
        if (slot && Save::CharaHash::Equals(slot->Chara.get(), charaHash.get())) {
            // Only the first slot with this creature is freed, and then the method returns. If it
            // is not found, nothing is saved.
            FreeSlot(*slot, TimeUtil::GetCheckedCurrentTime(false));
            ApplySave(doSave);
            return;
        }
    }
}

void SaveDataManager::RemovePlayingCharas(int placeId, bool doSave) {
    Slots* slots = FindPlayings(placeId);
    if (!slots) return;
    const DateTime now = TimeUtil::GetCheckedCurrentTime(false);
    for (auto& slot : *slots) {
        // Missing slots are created so that the whole list gets a rest time. Slots that were
        // already empty start a new one as well.
        if (!slot) slot = Save::PlayingData::Create(DateTime::MinValue());
        FreeSlot(*slot, now);
    }
    ApplySave(doSave);
}

DateTime SaveDataManager::GetLastLotteryGoodsTime() { return Data()->LastLotteryGoodsTime; }

void SaveDataManager::SetLastLotteryGoodsTime(bool doSave) {
    Data()->LastLotteryGoodsTime = TimeUtil::GetCheckedCurrentTime(false);
    ApplySave(doSave);
}

int SaveDataManager::GetRoomLength() { return static_cast<int>(Data()->Rooms.size()); }

// The room id is simply the index in Rooms, so the order of that list must not change. Null is
// returned outside the list, and a stored room may be null as well.
std::shared_ptr<Save::RoomData> SaveDataManager::FindRoom(int roomId) {
    const auto& rooms = Data()->Rooms;
    if (roomId < 0 || static_cast<std::size_t>(roomId) >= rooms.size()) return nullptr;
    return rooms[static_cast<std::size_t>(roomId)];
}

std::shared_ptr<Save::RoomData> SaveDataManager::GetRoomData(int roomId) { return FindRoom(roomId); }

void SaveDataManager::AddRoom(bool doSave) {
    // At the maximum the call does nothing and gives no sign of it; callers can compare
    // GetRoomLength before and after.
    if (GetRoomLength() >= GameConst::MaxRoomLength()) return;
    Data()->Rooms.push_back(Save::RoomData::Create());
    ApplySave(doSave);
}

void SaveDataManager::RestoreRooms(int count, bool doSave) {
    // A count of 0 or less still ensures one room, and a large one stops at the maximum. Rooms are
    // only ever added, so a smaller count leaves the present ones alone.
    count = std::clamp(count, 1, GameConst::MaxRoomLength());
    if (GetRoomLength() >= count) return;
    while (GetRoomLength() < count) Data()->Rooms.push_back(Save::RoomData::Create());
    ApplySave(doSave);
}

int SaveDataManager::GetRoomBackground(int roomId, int backgroundType) {
    const auto room = FindRoom(roomId);
    // A missing room and a type outside the array both read as 0. ResetRoomParts relies on this
    // when the old array has no entry 1.
    if (!room) return 0;
    const auto& values = room->BackgroundData();
    if (backgroundType < 0 || static_cast<std::size_t>(backgroundType) >= values.size()) return 0;
    return values[static_cast<std::size_t>(backgroundType)];
}

void SaveDataManager::SetRoomBackground(int roomId, int backgroundType, int backgroundId, bool doSave) {
    const auto room = FindRoom(roomId);
    if (!room) return;
    auto& values = room->BackgroundData();
    // A type outside the room's array is a caller's mistake; nothing changes.
    if (backgroundType < 0 || static_cast<std::size_t>(backgroundType) >= values.size()) return;
    // The write goes through the reference taken from the room, so the room changes without being
    // stored again.
    values[static_cast<std::size_t>(backgroundType)] = backgroundId;
    ApplySave(doSave);
}

void SaveDataManager::ResetRoomParts(int roomId, int partsCount, bool doSave) {
    const auto room = FindRoom(roomId);
    // A negative count has to be stopped here, since the cast to size_t below would turn it into a
    // huge length.
    if (!room || partsCount < 0) return;
    // Read before the array is replaced, because this is the one value that survives the reset.
    const int wall = GetRoomBackground(roomId, 1);
    // The two extra places guarantee that index 1 exists even for a count of 0. A count of 3 gives
    // five values, all 0 except the kept one at index 1.
    std::vector<int> values(static_cast<std::size_t>(partsCount) + 2, 0);
    values[1] = wall;
    room->backgroundData = std::move(values);
    ApplySave(doSave);
}

CharaHashPtr SaveDataManager::GetRoomChara(int roomId) {
    const auto room = FindRoom(roomId);
    return room ? room->CharaHash : nullptr;
}

void SaveDataManager::SetRoomChara(int roomId, CharaHashPtr hash, bool doSave) {
    const auto room = FindRoom(roomId);
    if (!room) return;
    // A null hash empties the room. Nothing checks whether the creature also stands elsewhere, so
    // the caller has to clear its former place.
    room->CharaHash = std::move(hash);
    ApplySave(doSave);
}

}  // namespace LocalApplication
