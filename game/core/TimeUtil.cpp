/*
 * Keeps the game clock running and derives dates and day numbers from it. SetStartTime replaces
 * the anchor and restarts the stopwatch; Load, the server answer and a resume go through it.
 * Reading joins the two under the limit from GameState, and currentTime, GetCurrentTime and the
 * overloads without a date build on that. GameState and the server request sit in static slots
 * outside the singleton, and the request has to be installed before Load, because LoadAsyncFlow
 * ends at once without one.
 */
#include "game/core/TimeUtil.h"

#include <cmath>
#include <limits>

#include "engine/async/DestroyCancellation.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "game/core/NetworkUtil.h"
#include "game/core/UtilNumber.h"

namespace LocalApplication {

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// No save file and a tutorial that never ends: the clock runs uncapped.
class NoGameState final : public TimeUtil::GameState {
public:
    DateTime GetLastSaveTime() override { return DateTime::MinValue(); }
    void SetLastSaveTime(DateTime, bool) override {}
    DateTime GetOnlineLimitTime() override { return DateTime::MaxValue(); }
    void SetLastOnlineTime(DateTime, bool) override {}
    bool IsFinishedTutorial() override { return false; }
};

// Created on first use and never null, because SetGameState puts a NoGameState in place of a null
// pointer; gameState can therefore dereference it unchecked.
std::shared_ptr<TimeUtil::GameState>& StateSlot() {
    static std::shared_ptr<TimeUtil::GameState> state = std::make_shared<NoGameState>();
    return state;
}

TimeUtil::ServerTimeRequest& RequestSlot() {
    static TimeUtil::ServerTimeRequest request;
    return request;
}

// Marks a time as UTC, the kind that ToKind expects before it converts to local time.
DateTime AsUtc(DateTime time) { return DateTime::SpecifyKind(time, DateTimeKind::Utc); }

DateTime ToKind(DateTime utc, bool localTimezone) { return localTimezone ? utc.ToLocalTime() : utc; }

}  // namespace

void TimeUtil::SetGameState(std::shared_ptr<GameState> state) {
    StateSlot() = state ? std::move(state) : std::make_shared<NoGameState>();
}

TimeUtil::GameState& TimeUtil::gameState() { return *StateSlot(); }

void TimeUtil::SetServerTimeRequest(ServerTimeRequest request) { RequestSlot() = std::move(request); }

void TimeUtil::Awake() {
    Persistent = true;
    Singleton<TimeUtil>::Awake();
}

// Until the first SetStartTime there is no stopwatch and the anchor is the minimum date-time, so
// that is what the clock reads.
DateTime TimeUtil::Reading() const {
    DateTime t = startTime;
    if (stopwatch) t = t + stopwatch->Elapsed();
    const DateTime limit = gameState().GetOnlineLimitTime();
    return AsUtc(t < limit ? t : limit);
}

DateTime TimeUtil::currentTime() { return Instance()->Reading(); }

DateTime TimeUtil::GetCurrentTime(bool localTimezone) { return ToKind(currentTime(), localTimezone); }

// The last save is applied after the cap, so a save later than the online limit wins over the
// limit.
DateTime TimeUtil::GetCheckedCurrentTime(bool localTimezone) {
    DateTime now = currentTime();
    const DateTime lastSave = gameState().GetLastSaveTime();
    if (now < lastSave) now = AsUtc(lastSave);
    return ToKind(now, localTimezone);
}

bool TimeUtil::IsServerTime() { return Instance()->isServerTime; }

bool TimeUtil::IsExpired() {
    if (IsServerTime()) return false;
    // Reading returns the limit itself once it is capped, so equality is the expired case; a plain
    // > would never be true.
    return currentTime() >= gameState().GetOnlineLimitTime();
}

void TimeUtil::Load() {
    if (IsServerTime()) return;
    // Anchored to the device first, so the clock already runs while the request is under way and
    // keeps running if it fails.
    SetStartTime(engine::DeviceClock::UtcNow());
    if (NetworkUtil::IsNetworkConnected()) LoadAsync();
}

void TimeUtil::LoadAsync() { Instance()->LoadAsyncFlow().Forget(); }

engine::Task<void> TimeUtil::LoadAsyncFlow() {
    // A new request replaces the one still under way, so two answers do not compete for the
    // anchor.
    if (cancelSource) {
        cancelSource->Cancel();
        cancelSource.reset();
    }
    // A copy, so that SetServerTimeRequest during the wait cannot replace the callable this flow
    // is still awaiting.
    const ServerTimeRequest request = RequestSlot();
    if (!request) co_return;
    engine::CancellationTokenSource source;
    source.CancelAfter(ServerTimeoutSeconds);
    cancelSource = source;
    // The request also ends with the clock, so this flow never runs after it.
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        source.Token(), engine::GetCancellationTokenOnDestroy(this));
    // Clears the member only while it still holds this flow's source. A newer flow may have stored
    // its own there, and clearing that would leave the newer request out of reach of the next
    // cancel.
    const auto release = [this, &source] {
        if (cancelSource && cancelSource->Token() == source.Token()) cancelSource.reset();
    };
    std::pair<bool, DateTime> answer;
    try {
        answer = co_await request(linked.Token());
    } catch (...) {
        release();
        throw;
    }
    release();
    // An answer that could not be parsed leaves the present anchor in use.
    if (!answer.first) co_return;
    const DateTime serverTime = AsUtc(answer.second);
    SetStartTime(serverTime);
    // Once trusted, the server time stays trusted for the rest of the run: a
    // later answer that does not pass the last save only moves the anchor.
    if (serverTime > gameState().GetLastSaveTime()) {
        isServerTime = true;
        gameState().SetLastOnlineTime(serverTime, true);
    }
}

// Anchor and stopwatch change together. With 30 minutes elapsed since 10:00, a new anchor of 10:30
// without the restart would read 11:00.
void TimeUtil::SetStartTime(DateTime time) {
    TimeUtil* clock = Instance();
    clock->startTime = AsUtc(time);
    if (!clock->stopwatch) clock->stopwatch.emplace();
    clock->stopwatch->Restart();
}

// Stores the reading on pause and rebuilds the anchor from it on resume. Paused at 12:00 with 100
// s since start-up and resumed at 160 s, the clock continues from 12:01.
void TimeUtil::OnApplicationPause(bool paused) {
    if (paused) {
        const DateTime now = Reading();
        if (now > gameState().GetLastSaveTime()) {
            gameState().SetLastSaveTime(now, true);
            pauseTime = engine::Time::realtimeSinceStartup();
        } else {
            // The reading was not stored, so the last save is no base for a resume; NaN makes the
            // resume leave the anchor and its stopwatch alone.
            pauseTime = std::numeric_limits<float>::quiet_NaN();
        }
        return;
    }
    // Zero is the initial value: a resume before any pause changes nothing.
    if (std::isnan(pauseTime) || pauseTime == 0.0f) return;
    const double away = static_cast<double>(engine::Time::realtimeSinceStartup()) - pauseTime;
    SetStartTime(gameState().GetLastSaveTime() + TimeSpan::FromSeconds(away));
    if (!isServerTime && NetworkUtil::IsNetworkConnected()) LoadAsync();
}

std::int64_t TimeUtil::TickCount(bool localTimezone) { return GetCurrentTime(localTimezone).Ticks(); }

std::string TimeUtil::NowToString(std::string_view format) { return NowToString(false, format); }

std::string TimeUtil::NowToString(bool localTimezone, std::string_view format) {
    return GetCurrentTime(localTimezone).ToString(format);
}

std::int64_t TimeUtil::CurrentTimeMillis() {
    return (engine::DeviceClock::UtcNow() - Jan1st1970()).Ticks() / TimeSpan::TicksPerMillisecond;
}

// 7 March 2024 gives 20240307. Later dates give larger numbers, but differences are not day
// counts: 31 January to 1 February is a step of 70.
int TimeUtil::GetDateInteger(DateTime date) { return date.Year() * 10000 + date.Month() * 100 + date.Day(); }

int TimeUtil::GetDateInteger(bool localTimezone) { return GetDateInteger(GetCurrentTime(localTimezone)); }

DateTime TimeUtil::ShiftDay(DateTime date, int resetHour) {
    // Brings the shift into -12 to 11, so late reset hours move the date forward. Hour 5 gives 5,
    // and 04:30 on the 7th becomes 23:30 on the 6th; hour 20 gives -4, and 20:00 on the 7th
    // becomes 00:00 on the 8th.
    const int shift = Util::Mod(resetHour + 12, 24) - 12;
    const std::int64_t ticks = date.Ticks() - shift * TimeSpan::TicksPerHour;
    // Near the ends of the calendar the day stays as it is.
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return date;
    return DateTime(ticks, date.Kind());
}

int TimeUtil::GetDateInteger(DateTime date, int resetHour) { return GetDateInteger(ShiftDay(date, resetHour)); }

int TimeUtil::GetDateInteger(int resetHour, bool localTimezone) {
    return GetDateInteger(GetCurrentTime(localTimezone), resetHour);
}

DateTime TimeUtil::IntegerToDate(int integer, bool localTimezone) {
    // 20240307 splits into 2024, 307 / 100 = 3 and 7.
    const auto date = DateTime::TryCreate(integer / 10000, integer % 10000 / 100, integer % 100, 0, 0, 0, 0,
                                          localTimezone ? DateTimeKind::Local : DateTimeKind::Utc);
    return date ? *date : DateTime::MinValue();
}

// Consecutive days differ by exactly one, over month and year ends too, so these numbers can be
// subtracted.
int TimeUtil::GetDateCount(DateTime date) { return static_cast<int>(date.Ticks() / TimeSpan::TicksPerDay); }

int TimeUtil::GetDateCount(bool localTimezone) { return GetDateCount(GetCurrentTime(localTimezone)); }

int TimeUtil::GetDateCount(DateTime date, int resetHour) { return GetDateCount(ShiftDay(date, resetHour)); }

int TimeUtil::GetDateCount(int resetHour, bool localTimezone) {
    return GetDateCount(GetCurrentTime(localTimezone), resetHour);
}

// The clock is read in the kind of dt, because the comparison below uses bare ticks and converts
// nothing.
bool TimeUtil::IsAfter(DateTime dt) { return IsAfter(dt, GetCurrentTime(dt.Kind() == DateTimeKind::Local)); }

// Strict: two equal times give false.
bool TimeUtil::IsAfter(DateTime dt, DateTime baseTime) { return baseTime.Ticks() > dt.Ticks(); }

// Counts from midnight: for the 7th at 15:00 and after = 1, true once the clock is past 00:00 on
// the 8th.
bool TimeUtil::IsAfterDay(DateTime dt, int after) { return IsAfter(dt.Date().AddDays(after)); }

bool TimeUtil::IsAfterMonth(DateTime dt, int after) {
    // Starts from day 1, which exists in every month; 31 January with after = 1 gives 1 February.
    return IsAfter(DateTime(dt.Year(), dt.Month(), 1).AddMonths(after));
}

}  // namespace LocalApplication
