// The daily record, the present box, the share history and the lucky flower.
#include <algorithm>

#include "game/core/GameConst.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilNumber.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/save/DailyDataCore.h"
#include "game/data/save/LuckyFlowerDataCore.h"
#include "game/data/save/PresentData.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

using engine::DateTime;
using CharaHashPtr = SaveDataManager::CharaHashPtr;

namespace {

constexpr int GameDayResetHour = 5;

// Both the clock reading and the reset hour go into the conversion, so the day number used in this
// code turns over at GameDayResetHour instead of at midnight.
int Today() { return TimeUtil::GetDateInteger(TimeUtil::GetCheckedCurrentTime(true), GameDayResetHour); }

// The date number of the game day that lies days after today.
int DayAfterToday(int days) {
    // The count of days is added to a date and not to the date number, so that AddDays can carry
    // over month and year ends. The reset hour is not passed again below, because Today has
    // already applied it.
    const DateTime today = TimeUtil::IntegerToDate(Today(), true);
    return TimeUtil::GetDateInteger(today.AddDays(days));
}

// Two presents are the same when their ids match, even if they are separate objects. If either
// pointer is null the pointers themselves are compared, so null equals only null.
bool SamePresent(const std::shared_ptr<Save::PresentData>& a, const std::shared_ptr<Save::PresentData>& b) {
    return a && b ? a->presentId == b->presentId : a == b;
}

// Shares are told apart by the present they carry and by nothing else; two shares of one present
// count as equal. Two shares that both lack a Chara are equal too.
bool SameGift(const std::shared_ptr<Save::ShareData>& a, const std::shared_ptr<Save::ShareData>& b) {
    return a && b ? SamePresent(a->Chara, b->Chara) : a == b;
}

// Keeps the limit − 1 newest, then appends: the list holds at most limit.
void AppendTrimmed(std::vector<std::shared_ptr<Save::ShareData>>& list, std::shared_ptr<Save::ShareData> gift,
                   std::size_t limit) {
    // With limit 3 and 5 entries, 5 - 2 = 3 are erased from the front, 2 stay and the push makes
    // 3. The limit must be at least 1, because limit - 1 is unsigned and would wrap at 0.
    if (list.size() >= limit) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - (limit - 1)));
    list.push_back(std::move(gift));
}

// New entries are pushed at the back, so walking backwards gives the newest first. Null entries
// are left out, which means positions in the result do not match positions in the stored list.
std::vector<std::shared_ptr<Save::ShareData>> NewestFirstOf(const std::vector<std::shared_ptr<Save::ShareData>>& list) {
    std::vector<std::shared_ptr<Save::ShareData>> result;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it) result.push_back(*it);
    return result;
}

}  // namespace

// The other daily methods reach the record through here, so a change of day takes effect on the
// first access after it, reads included. A missing record is created in the save data itself,
// through the reference.
std::shared_ptr<Save::DailyData> SaveDataManager::GetDailyData() {
    auto& daily = Data()->DailyData;
    if (!daily) daily = Save::DailyData::EmptyData();
    const int today = Today();
    // The reset waits for the server time and asks for no save of its own.
    if (daily->IsNeedReset(today, TimeUtil::IsServerTime())) daily->Reset(today);
    return daily;
}

int SaveDataManager::GetRemainingPresent() { return GetDailyData()->RemainingPresentCount; }

bool SaveDataManager::IsRecievedPresentToday() { return GetDailyData()->RecievedPersent(); }

void SaveDataManager::DecrementRemainingPresent(bool doSave) {
    auto daily = GetDailyData();
    // The range from 0 to DailyPresentCount is handed to Dec along with the count.
    daily->RemainingPresentCount = Util::Dec(daily->RemainingPresentCount, 0, GameConst::DailyPresentCount);
    ApplySave(doSave);
}

void SaveDataManager::ResetRemainingPresent(bool doSave) {
    GetDailyData()->RemainingPresentCount = GameConst::DailyPresentCount;
    ApplySave(doSave);
}

bool SaveDataManager::IsRemainingAdTicket() {
    const auto daily = GetDailyData();
    // Without ticket data the answer is that none remain. The time is passed in because the ticket
    // record decides from it.
    return daily->adTicketData && daily->adTicketData->IsRemaining(TimeUtil::GetCheckedCurrentTime(true));
}

void SaveDataManager::DecrementRemainingAdTicket(bool doSave) {
    const auto daily = GetDailyData();
    // Without ticket data nothing is consumed, yet the save request below still goes out.
    if (daily->adTicketData) daily->adTicketData->Consume(TimeUtil::GetCheckedCurrentTime(true));
    ApplySave(doSave);
}

bool SaveDataManager::IsRemainingInterstitial() {
    const auto daily = GetDailyData();
    // Follows the same pattern as the ad tickets, but on its own record, so using up one leaves
    // the other alone.
    return daily->adInterstitialData && daily->adInterstitialData->IsRemaining(TimeUtil::GetCheckedCurrentTime(true));
}

void SaveDataManager::DecrementInterstitial(bool doSave) {
    const auto daily = GetDailyData();
    if (daily->adInterstitialData) daily->adInterstitialData->Consume(TimeUtil::GetCheckedCurrentTime(true));
    ApplySave(doSave);
}

bool SaveDataManager::IsSeedInterstitial() { return GetDailyData()->IsSeedInterstitial(); }

bool SaveDataManager::IsCheckedWither() { return GetDailyData()->CheckedWither; }

void SaveDataManager::SetCheckedWither(bool doSave) {
    GetDailyData()->CheckedWither = true;
    ApplySave(doSave);
}

bool SaveDataManager::IsSettedMarshmallow() { return GetDailyData()->SettedMarshmallow; }

void SaveDataManager::SetMarshMallowFlag(bool flag, bool doSave) {
    GetDailyData()->SettedMarshmallow = flag;
    ApplySave(doSave);
}

bool SaveDataManager::IsSettedCakeMFlag() { return GetDailyData()->SettedCakeM; }

void SaveDataManager::SetCakeMlag(bool flag, bool doSave) {
    GetDailyData()->SettedCakeM = flag;
    ApplySave(doSave);
}

bool SaveDataManager::IsInBoxPresent() {
    const auto& box = Data()->InBoxPresents;
    // Null entries do not count, which keeps this in step with GetInBoxPresents: true here means
    // that list is not empty.
    return std::any_of(box.begin(), box.end(), [](const auto& gift) { return gift != nullptr; });
}

std::vector<std::shared_ptr<Save::ShareData>> SaveDataManager::GetInBoxPresents() {
    return NewestFirstOf(Data()->InBoxPresents);
}

void SaveDataManager::AddInBoxPresent(std::shared_ptr<Save::ShareData> data, bool doSave) {
    // When the box is full the oldest present is dropped without notice to make room for the new
    // one.
    AppendTrimmed(Data()->InBoxPresents, std::move(data), GameConst::MaxPresentBox);
    ApplySave(doSave);
}

void SaveDataManager::RemoveInBoxPresent(const std::shared_ptr<Save::ShareData>& data, bool doSave) {
    auto& box = Data()->InBoxPresents;
    // The search runs from the oldest entry and matches by present id, so the caller may pass a
    // different object for the same present. Only the first match is removed, and without a match
    // no save is asked for.
    const auto found = std::find_if(box.begin(), box.end(), [&](const auto& gift) { return SameGift(gift, data); });
    if (found == box.end()) return;
    box.erase(found);
    ApplySave(doSave);
}

bool SaveDataManager::IsRecievedPresent(const std::shared_ptr<Save::PresentData>& data) {
    // This check must come first: a creature record that is not a PresentData casts to null below
    // and would then equal a null argument.
    if (!data) return false;
    for (const auto& [key, record] : Data()->CharaData)
        if (SamePresent(std::dynamic_pointer_cast<Save::PresentData>(record), data)) return true;
    // A present also counts as received while it still waits in the box without a creature record.
    for (const auto& gift : Data()->InBoxPresents)
        if (gift && SamePresent(gift->Chara, data)) return true;
    return false;
}

CharaHashPtr SaveDataManager::SetPresentChara(std::shared_ptr<Save::PresentData> data, bool doSave) {
    if (!data) return nullptr;
    auto key = NextCharaHash();
    // Without a free key nothing is stored or saved, so a null result means the present was not
    // taken in.
    if (!key) return nullptr;
    Data()->CharaData.Add(key, std::move(data));
    ApplySave(doSave);
    return key;
}

std::shared_ptr<Save::PresentData> SaveDataManager::GetPresentData(const CharaHashPtr& presentId) {
    return GetCharaData<Save::PresentData>(presentId);
}

DateTime SaveDataManager::GetCharaRecievedDate(const CharaHashPtr& charaHash) {
    const auto present = GetPresentData(charaHash);
    // MinValue stands for a key that leads to no present record.
    return present ? present->RecieveTime.ToLocalTime() : DateTime::MinValue();
}

void SaveDataManager::AddShareHistory(std::shared_ptr<Save::ShareData> shareData, bool doSave) {
    AppendTrimmed(Data()->ShareHistories, std::move(shareData), GameConst::MaxShareHistories);
    ApplySave(doSave);
}

std::vector<std::shared_ptr<Save::ShareData>> SaveDataManager::GetShareHistory() {
    return NewestFirstOf(Data()->ShareHistories);
}

int SaveDataManager::GetLuckyFlower() {
    const auto& lucky = Data()->LuckyFlower;
    // Returns -1 when no lucky flower record exists, without creating one.
    return lucky ? lucky->LuckyFlower : -1;
}

DateTime SaveDataManager::GetLuckyFlowerLimit() {
    auto& lucky = Data()->LuckyFlower;
    // Unlike the other getters here, this one creates the record and leaves it in the save data,
    // but it asks for no save.
    if (!lucky) lucky = Save::LuckyFlowerData::Create();
    return lucky->LimitTime();
}

void SaveDataManager::SetLuckyFlower(const FlowerKindOds* flower, bool doSave) {
    if (!flower) return;
    auto& lucky = Data()->LuckyFlower;
    if (!lucky) lucky = Save::LuckyFlowerData::Create();
    lucky->LuckyFlower = flower->Id();
    // The flower kind sets how long it lasts: a limit of 3 stores the date number three game days
    // after today. The state is not touched here; ChangeDailyFlowerState handles it.
    lucky->limitDate = DayAfterToday(flower->LuckyFlowerLimit());
    ApplySave(doSave);
}

Save::LuckyFlowerState SaveDataManager::GetDailyFlowerState() {
    const auto& lucky = Data()->LuckyFlower;
    return lucky ? lucky->State() : Save::LuckyFlowerState::Unconfirmed;
}

void SaveDataManager::ChangeDailyFlowerState(Save::LuckyFlowerState state, bool doSave) {
    auto& lucky = Data()->LuckyFlower;
    if (!lucky) lucky = Save::LuckyFlowerData::Create();
    lucky->state = state;
    // Receiving replaces the limit set by SetLuckyFlower with tomorrow, whatever was left of it.
    // Other states keep the limit as it is.
    if (state == Save::LuckyFlowerState::Recieved) lucky->limitDate = DayAfterToday(1);
    ApplySave(doSave);
}

}  // namespace LocalApplication
