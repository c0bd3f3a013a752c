/*
 * Gives typed access to the game-state record: money, clock marks, the support number and the
 * progress words. Setters change the record behind Data() first and then hand doSave on to
 * ApplySave. Much of the state lives in Progress, a map from id to int whose words serve as
 * counters, as event slots or as sets of 32 flags. In a flag set, id / 32 picks the word and id %
 * 32 the bit, and a word that was never written reads as 0, so its flags are off.
 */
#include "game/data/save/SaveDataManager.h"

#include <algorithm>

#include "game/core/AppPath.h"
#include "game/core/BuildTime.h"
#include "game/core/GameConst.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilNumber.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/master/WrappingOds.h"
#include "game/data/save/SaveDataCore.h"
#include "game/data/save/Support.h"

namespace LocalApplication {

using engine::DateTime;
using engine::TimeSpan;

// Both hooks start empty, and calling an empty std::function throws, so they must be set or tested
// before use.
std::function<SaveDataManager::CharaHashPtr()> SaveDataManager::freeChara;
std::function<void()> SaveDataManager::beforeFavoriteEmptied;

std::string SaveDataManager::path() const { return AppPath::GetSaveDataFilePath(FileName); }

std::shared_ptr<Save::SaveData> SaveDataManager::InitialData() {
    // Before the game-data bundle is there the number stays 0 and is drawn on
    // the first read that can.
    return Save::SaveData::Create(BuildTime::Time(), Support::GenerateSupportNumber(true).value_or(0));
}

namespace {

// The amount is 64-bit so that a sum too large for int arrives whole and is then cut to the range.
// With a max of 999, -5 gives 0 and 3000000000 gives 999.
int ClampMoney(std::int64_t money, int max) { return static_cast<int>(std::clamp<std::int64_t>(money, 0, max)); }

}  // namespace

int SaveDataManager::GetGold() { return Data()->Gold; }
int SaveDataManager::GetSilver() { return Data()->Silver; }

void SaveDataManager::SetGold(std::int64_t money, bool doSave) {
    Data()->Gold = ClampMoney(money, GameConst::MaxGold);
    ApplySave(doSave);
}

void SaveDataManager::SetSilver(std::int64_t money, bool doSave) {
    Data()->Silver = ClampMoney(money, GameConst::MaxSilver);
    ApplySave(doSave);
}

DateTime SaveDataManager::GetLastSaveTime() {
    // The initial record carries the build time as its save mark, so without a file that mark must
    // not be reported as a real save.
    if (!fileExists()) return DateTime::MinValue();
    return Data()->LastSaveTime;
}

void SaveDataManager::SetLastSaveTime(DateTime time, bool doSave) {
    Data()->LastSaveTime = time;
    // Unlike the other setters, this one calls Save directly, and does nothing further when doSave
    // is false.
    if (doSave) Save();
}

// Handles a clock that now stands before the last save. With a save at 12:00 and a clock at 10:00,
// the lead is two hours: the mark moves back to 10:00 and AdvanceTime receives the two hours. A
// clock at or past the mark changes nothing.
void SaveDataManager::RecoverTime(bool doSave) {
    const DateTime now = TimeUtil::GetCurrentTime(false);
    const TimeSpan lead = Data()->LastSaveTime - now;
    if (lead <= TimeSpan::Zero()) return;
    Data()->LastSaveTime = now;
    // Passing false leaves the saving to the ApplySave call below, after both changes are made.
    AdvanceTime(lead, false);
    ApplySave(doSave);
}

DateTime SaveDataManager::GetOnlineLimitTime() {
    // Without a file there is no stored online time to count from, so no limit applies.
    if (!fileExists()) return DateTime::MaxValue();
    const DateTime online = Data()->LastOnlineTime;
    const TimeSpan limit = TimeSpan::FromDays(TimeUtil::OnlineLimitDays);
    // A forged time near the end of the calendar caps nothing.
    if (online.Ticks() > DateTime::MaxTicks - limit.Ticks()) return DateTime::MaxValue();
    // This sum cannot pass MaxTicks, because the test above compared by subtraction before
    // anything was added.
    return online + limit;
}

void SaveDataManager::SetLastOnlineTime(DateTime time, bool doSave) {
    Data()->LastOnlineTime = time;
    ApplySave(doSave);
}

// This getter can write. A stored 0 means not drawn yet; the first successful draw is kept and
// saved, so later calls return the same number. If the draw fails, 0 is returned and the next call
// tries again.
std::uint64_t SaveDataManager::GetSupportNumber() {
    auto data = Data();
    if (data->SupportNumber == 0) {
        if (const auto number = Support::GenerateSupportNumber(false)) {
            data->SupportNumber = *number;
            ApplySave(true);
        }
    }
    return data->SupportNumber;
}

void SaveDataManager::SetSupportNumber(std::uint64_t supportNumber, bool doSave) {
    Data()->SupportNumber = supportNumber;
    ApplySave(doSave);
}

int SaveDataManager::GetProgress(int progressId) {
    const int* word = Data()->Progress.Find(progressId);
    return word ? *word : 0;
}

void SaveDataManager::SetProgress(int progressId, int progress, bool doSave) {
    Data()->Progress.Set(progressId, progress);
    ApplySave(doSave);
}

// Two words hold the flags 0 to 63. Besides choosing the word, this rewrites flagId to the bit
// inside it, so callers must run it before they use the bit: 35 becomes bit 3 of Flags2, while 7
// stays bit 7 of Flags.
int SaveDataManager::GetFlagProgressId(int& flagId) {
    if (flagId < 32) return ProgressId::Flags;
    flagId -= 32;
    return ProgressId::Flags2;
}

bool SaveDataManager::IsProgressFlag(int flagId) {
    const int word = GetFlagProgressId(flagId);
    return Util::IsFlagOn(GetProgress(word), flagId);
}

void SaveDataManager::SetProgressFlag(int flagId, bool flag, bool doSave) {
    const int word = GetFlagProgressId(flagId);
    const int value = GetProgress(word);
    SetProgress(word, flag ? Util::SetFlagOn(value, flagId) : Util::SetFlagOff(value, flagId), doSave);
}

bool SaveDataManager::IsDataFlag(int progressId, int bit) { return Util::IsFlagOn(GetProgress(progressId), bit); }

// Only sets bits; flags kept through this method are never cleared by it.
void SaveDataManager::SetDataFlag(int progressId, int bit, bool doSave) {
    SetProgress(progressId, Util::SetFlagOn(GetProgress(progressId), bit), doSave);
}

// Goes through the three dialog slots and returns the events of data that they name, in slot
// order. A slot whose event is not in data, or that was never written, is set to -1, which marks
// it free. With events 5 and 8 in data and slots holding 8, 3 and nothing, the result is event 8
// and the last two slots become -1.
std::vector<const EventDateOds*> SaveDataManager::GetShowedEventDialogList(
    const std::vector<const EventDateOds*>& data) {
    std::vector<const EventDateOds*> shown;
    for (int slot = ProgressId::LastEventDialog; slot <= ProgressId::LastEventDialog + 2; ++slot) {
        const int* word = Data()->Progress.Find(slot);
        const auto found = std::find_if(data.begin(), data.end(),
                                        [word](const EventDateOds* e) { return e && word && *word == e->Id(); });
        if (found != data.end()) {
            shown.push_back(*found);
        } else {
            SetProgress(slot, -1, doSave());
        }
    }
    return shown;
}

bool SaveDataManager::IsShowedEventDialog(const EventDateOds* data) {
    const int* word = Data()->Progress.Find(ProgressId::LastEventDialog);
    return data && word && *word == data->Id();
}

// Uses the first slot that holds exactly -1. A slot never written does not count as free, so
// GetShowedEventDialogList must have run before on a new record. When no slot is free, the event
// is not recorded.
void SaveDataManager::SetShowedEventDialog(const EventDateOds* data, bool doSave) {
    if (!data) return;
    for (int slot = ProgressId::LastEventDialog; slot <= ProgressId::LastEventDialog + 2; ++slot) {
        const int* word = Data()->Progress.Find(slot);
        if (word && *word == -1) {
            SetProgress(slot, data->Id(), doSave);
            return;
        }
    }
}

bool SaveDataManager::IsRecievedCompensation(int compensationId) {
    // A negative id would give a negative bit, since % keeps the sign in C++. For valid ids, 70 is
    // bit 6 of the third word.
    if (compensationId < 0) return false;
    return IsDataFlag(ProgressId::ReceivedCompensation + compensationId / 32, compensationId % 32);
}

void SaveDataManager::SetRecievedCompensation(int compensationId, bool doSave) {
    if (compensationId < 0) return;
    SetDataFlag(ProgressId::ReceivedCompensation + compensationId / 32, compensationId % 32, doSave);
}

// The row's class decides which group of words is used, so equal ids of different classes do not
// meet: seed 40 is bit 8 of DispedSeed + 1. Null, a negative id or another class gives -1, which
// callers treat as not new.
int SaveDataManager::GetNewShopProgressId(const IShopOds* data) {
    if (!data || data->Id() < 0) return -1;
    const int id = data->Id();
    if (dynamic_cast<const ItemOds*>(data)) return ProgressId::DispedItem + id / 32;
    if (dynamic_cast<const SeedOds*>(data)) return ProgressId::DispedSeed + id / 32;
    if (dynamic_cast<const GoodsOds*>(data)) return ProgressId::DispedGoods + id / 32;
    if (dynamic_cast<const EventGoodsOds*>(data)) return ProgressId::DispedEventGoods + id / 32;
    return -1;
}

bool SaveDataManager::IsNewShop(const IShopOds* data) {
    const int word = GetNewShopProgressId(data);
    // The bit means already shown, so an entry never touched counts as new. A word of 0 or more
    // also proves that data is not null.
    return word >= 0 && !IsDataFlag(word, data->Id() % 32);
}

void SaveDataManager::DeleteNewShop(const IShopOds* data, bool doSave) {
    const int word = GetNewShopProgressId(data);
    if (word >= 0) SetDataFlag(word, data->Id() % 32, doSave);
}

bool SaveDataManager::IsNewWrapping(const WrappingOds* data) {
    if (!data || data->Id() < 0) return false;
    return !IsDataFlag(ProgressId::DispedWrapping + data->Id() / 32, data->Id() % 32);
}

void SaveDataManager::DeleteNewWrapping(const WrappingOds* data, bool doSave) {
    if (!data || data->Id() < 0) return;
    SetDataFlag(ProgressId::DispedWrapping + data->Id() / 32, data->Id() % 32, doSave);
}

// Goods use the same words here as in GetNewShopProgressId, so removing the new mark in the shop
// also removes it for placing, and the other way round.
int SaveDataManager::GetPlacedGoodsProgressId(const IGoodsOds* data) {
    if (!data || data->Id() < 0) return -1;
    if (dynamic_cast<const GoodsOds*>(data)) return ProgressId::DispedGoods + data->Id() / 32;
    if (dynamic_cast<const EventGoodsOds*>(data)) return ProgressId::DispedEventGoods + data->Id() / 32;
    return -1;
}

bool SaveDataManager::IsNewPlaceGoods(const IGoodsOds* data) {
    const int word = GetPlacedGoodsProgressId(data);
    return word >= 0 && !IsDataFlag(word, data->Id() % 32);
}

void SaveDataManager::DeleteNewPlaceGoods(const IGoodsOds* data, bool doSave) {
    const int word = GetPlacedGoodsProgressId(data);
    if (word >= 0) SetDataFlag(word, data->Id() % 32, doSave);
}

int SaveDataManager::GetLoginProgressId(int eventId) {
    // A negative id selects the general login count; each event has a word of its own.
    return eventId < 0 ? ProgressId::LoginDay : ProgressId::EventLoginDay + eventId;
}

int SaveDataManager::GetLoginDay(int eventId) { return GetProgress(GetLoginProgressId(eventId)); }

void SaveDataManager::AddLoginDay(int eventId, bool isLast, bool doSave) {
    const int word = GetLoginProgressId(eventId);
    // The last day puts the count back to 0, so the next login starts a new round.
    SetProgress(word, isLast ? 0 : Util::Inc(GetProgress(word), INT32_MAX), true);
    // Event logins leave the daily mark alone. The record is assigned back so that the mark is
    // kept even if GetDailyData returned one that Data() does not hold.
    if (eventId < 0) {
        auto daily = GetDailyData();
        daily->CheckedLogin = true;
        Data()->DailyData = daily;
    }
    ApplySave(doSave);
}

bool SaveDataManager::IsCheckedLogin() { return GetDailyData()->CheckedLogin; }

// No flag is stored for this: the tutorial counts as finished once the collection holds the item
// found with type 3. If the table has no such row, the answer is false.
bool SaveDataManager::IsFinishedTutorial() {
    const ItemOds* first = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == 3; });
    return first && IsCollectionItem(first->ItemId());
}

}  // namespace LocalApplication
