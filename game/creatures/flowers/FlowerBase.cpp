/*
 * Derives a flower's stage from the clock and a copy of its record instead of storing it. StateFor
 * compares remaining time with growth time, and flowerState puts withering on top of that. SetData
 * fills the copy, while Watering, GiveAmpoule and Cut write to the save under the creature's hash
 * and the hole number. WatchStateAsync notices when the stage differs from the one shown and calls
 * Change, so the care methods don't show it themselves.
 */
#include "game/creatures/flowers/FlowerBase.h"

#include <algorithm>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "game/core/TimeUtil.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"

namespace LocalApplication {

namespace {
constexpr int kGameDayResetHour = 5;
}

int FlowerBase::CalendarDay(engine::DateTime local) { return TimeUtil::GetDateCount(local); }

int FlowerBase::GameDay(engine::DateTime local) { return TimeUtil::GetDateCount(local, kGameDayResetHour); }

// Created on day 100 and watered on day 101, a bloom still stands on day 103 and is withered on
// day 104.
bool FlowerBase::IsWitheredOn(int created, int watered, int calendarToday) {
    return std::max(created, watered) + 2 < calendarToday;
}

// For a growth time of 60 minutes, 30 minutes left is still a sprout, 29 is a bud and 0 is a
// flower.
FlowerState FlowerBase::StateFor(bool hasVariation, engine::TimeSpan remaining, engine::TimeSpan growth) {
    if (!hasVariation) return FlowerState::None;
    // Nothing left counts as bloomed, as the timer shows it: a bloom loaded
    // in this very tick (finish time = now) is a flower, not a sprout.
    if (remaining.Ticks() <= 0) return FlowerState::Flower;
    // Whole ticks rather than seconds as doubles, so exactly half is still a sprout.
    if (remaining.Ticks() * 2 < growth.Ticks()) return FlowerState::Bud;
    return FlowerState::Sprout;
}

engine::TimeSpan FlowerBase::SprinklerSaving(engine::TimeSpan growth, int percent) {
    const std::int64_t tickPerMs = engine::TimeSpan::TicksPerMillisecond;
    // Multiplying before dividing keeps the integer arithmetic from losing the percentage:
    // 3,600,000 ms at 15 percent gives 540,000 ms, or nine minutes.
    const std::int64_t milliseconds = growth.Ticks() / tickPerMs * percent / 100;
    return engine::TimeSpan::FromTicks(milliseconds * tickPerMs);
}

void FlowerBase::SetData(int hole, const std::shared_ptr<IFlowerData>& record) {
    holeId = hole;
    SetData(record);
}

// A bloom record, a growth record and anything else are the three cases. An id without master data
// leaves variationData null, which makes the stage None whatever the times say.
void FlowerBase::SetData(const std::shared_ptr<IFlowerData>& record) {
    std::shared_ptr<Save::FlowerData> bloomed;
    std::shared_ptr<Save::GrowthData> growing;
    if (Save::FlowerData::IsFlowerData(record, bloomed)) {
        variationData = FlowerVariationOds::GetData(bloomed->FlowerId);
        stemLength = bloomed->Length;
        // A bloom has no time left to count, so finishing now with zero growth time makes StateFor
        // answer Flower from here on.
        finishTime = TimeUtil::GetCurrentTime(false);
        growthTime = engine::TimeSpan();
        displayId = variationData ? variationData->ItemId() : -1;
        createdDate = bloomed->CreatedDate;
        wateredDate = bloomed->WateredDate;
        return;
    }
    if (Save::GrowthData::IsGrowthData(record, growing)) {
        variationData = FlowerVariationOds::GetData(growing->FlowerId);
        stemLength = variationData ? variationData->Kind()->MaxStemLength() : StemLength::Short;
        finishTime = growing->FinishTime;
        growthTime = variationData ? variationData->Time() : engine::TimeSpan();
        displayId = growing->FeedId;
        createdDate = CalendarDay(TimeUtil::GetCurrentTime(true));
        wateredDate = growing->WateredDate;
        return;
    }
    // Init runs only when a flower was really there, so clearing an empty hole again does not set
    // the object up a second time.
    if (variationData != nullptr) {
        variationData = nullptr;
        Init();
    }
    wateredDate = 0;
    createdDate = 0;
    displayId = -1;
}

void FlowerBase::SetTime(engine::DateTime finish, engine::TimeSpan growth) {
    finishTime = finish;
    growthTime = growth;
}

engine::TimeSpan FlowerBase::time() const { return finishTime - TimeUtil::GetCurrentTime(false); }

FlowerState FlowerBase::growthState() const { return StateFor(variationData != nullptr, time(), growthTime); }

// Only a full bloom can wither; growing plants keep their growth stage however old their dates
// are.
FlowerState FlowerBase::flowerState() const {
    const FlowerState state = growthState();
    return state == FlowerState::Flower && IsWithered() ? FlowerState::Wither : state;
}

bool FlowerBase::IsWithered() const {
    // Nothing withers until the tutorial is finished.
    if (variationData == nullptr || !AppUtil::IsFinishedTutorial()) return false;
    return IsWitheredOn(createdDate, wateredDate, CalendarDay(TimeUtil::GetCheckedCurrentTime(true)));
}

bool FlowerBase::IsGrowthing() const {
    const FlowerState state = growthState();
    return state == FlowerState::Sprout || state == FlowerState::Bud;
}

bool FlowerBase::IsWatered() const { return wateredDate >= GameDay(TimeUtil::GetCheckedCurrentTime(true)); }

const FlowerKindOds* FlowerBase::kindData() const { return variationData ? variationData->Kind() : nullptr; }

FlowerColor FlowerBase::color() const { return variationData ? variationData->Color() : FlowerColor::None(); }

bool FlowerBase::IsMyHedgehog() const {
    const CharaHashPtr hash = charaHash();
    return hash != nullptr && SaveDataManager::Instance()->IsMyHedgehog(hash);
}

// The first call of a game day counts and later ones return early. A bloom gets only the new date,
// which can put off its withering, while a growing plant may also lose time to the sprinkler.
void FlowerBase::Watering(const ItemOds* sprinkler) {
    const int today = GameDay(TimeUtil::GetCheckedCurrentTime(true));
    if (wateredDate >= today) return;
    SaveDataManager* save = SaveDataManager::Instance();
    if (sprinkler != nullptr && variationData != nullptr && growthState() != FlowerState::Flower) {
        // The saving is taken from the full growth time, not from what is left, so it is equally
        // large early and late in growth.
        finishTime = finishTime - SprinklerSaving(growthTime, sprinkler->Data());
        save->SetFlowerTime(charaHash(), holeId, finishTime, true);
    }
    wateredDate = today;
    save->SetWateredDate(charaHash(), holeId, true);
}

// Works only on a planted flower of the player's own creature. With a 3-hour ampoule, exactly 3
// hours left drops to zero and blooms at once, while 2 hours 59 minutes takes the short finish
// below. An ampoule value under 1 also goes there.
bool FlowerBase::GiveAmpoule(const ItemOds& ampoule) {
    if (variationData == nullptr || !IsMyHedgehog()) return false;
    SaveDataManager* save = SaveDataManager::Instance();
    const int hours = ampoule.Data();
    if (hours >= 1 && time().TotalHours() >= hours) {
        finishTime = finishTime - engine::TimeSpan::FromHours(hours);
        save->SetFlowerTime(charaHash(), holeId, finishTime, true);
        return true;
    }
    // Too little left for a whole step: the plant finishes within seconds,
    // a sprout passing through the bud on its way.
    const FlowerState state = growthState();
    // A flower that has already bloomed is refused, so the caller keeps the item.
    if (state != FlowerState::Sprout && state != FlowerState::Bud) return false;
    const double seconds = state == FlowerState::Sprout ? 2.0 : 1.0;
    finishTime = TimeUtil::GetCheckedCurrentTime(false) + engine::TimeSpan::FromSeconds(seconds);
    // Growth time shrinks along with the finish time because the stage depends on their ratio:
    // with 2 seconds in all, a sprout turns into a bud after about one second, and a bud starts at
    // the halfway point.
    growthTime = engine::TimeSpan::FromSeconds(2.0);
    save->SetFlowerTime(charaHash(), holeId, finishTime, true);
    return true;
}

bool FlowerBase::Cut() {
    // Withered flowers are refused here too, since flowerState reports them as Wither. Flower also
    // implies that variationData is set, which the item id below relies on.
    if (flowerState() != FlowerState::Flower) return false;
    SaveDataManager* save = SaveDataManager::Instance();
    save->RemoveFlower(charaHash(), holeId, true);
    save->AddItem(variationData->ItemId(), 1, true);
    return true;
}

void FlowerBase::Start() {
    Init();
    if (MenuHooks::isShareScene && MenuHooks::isShareScene()) {
        // The gift screen shows a still picture of the creature.
        Change(flowerState());
        return;
    }
    WatchStateAsync().Forget();
}

// Shows the current stage, waits until flowerState differs from it, and repeats until the object
// is destroyed, when the token cancels the wait.
engine::Task<void> FlowerBase::WatchStateAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    FlowerState state = flowerState();
    while (true) {
        // An emptied hole is not shown through Change; SetData has already called Init for it.
        if (variationData != nullptr) {
            if (state == FlowerState::Flower) {
                displayId = variationData->ItemId();
                engine::Task<void> check = CheckFlowerData();
                co_await check;
            }
            Change(state);
        }
        // Against the stage last shown, so a change made while it was shown
        // is not missed.
        auto differs = [this, state] { return flowerState() != state; };
        engine::Task<void> changed = engine::WaitUntil(differs, engine::FramePhase::Update, token);
        co_await changed;
        state = flowerState();
    }
}

}  // namespace LocalApplication
