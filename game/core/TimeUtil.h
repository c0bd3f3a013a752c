#pragma once
// The game clock. Everything that depends on time reads it, never the device
// clock: an anchor (the device time at launch, the server time once it
// arrives, the reading stored at a pause plus the real time away) plus a
// monotonic stopwatch, so changing the device clock has no effect. The
// reading never passes the last server contact plus 7 days, and the checked
// reading never lies before the last save.
//
// The clock reads and writes its marks in the saved game and asks the time
// server through GameState and ServerTimeRequest, which start-up installs
// (the store and the HTTP client live in layers above this one). Without them
// there is no save file and no server.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/device/DateTime.h"
#include "engine/device/Stopwatch.h"
#include "game/core/Singleton.h"

namespace LocalApplication {

class TimeUtil : public Singleton<TimeUtil> {
public:
    // What the clock needs of the saved game.
    class GameState {
    public:
        virtual ~GameState() = default;
        // The minimum date-time while no save file exists.
        virtual engine::DateTime GetLastSaveTime() = 0;
        // With doSave the file is written at once.
        virtual void SetLastSaveTime(engine::DateTime time, bool doSave) = 0;
        // The maximum date-time while no save file exists.
        virtual engine::DateTime GetOnlineLimitTime() = 0;
        virtual void SetLastOnlineTime(engine::DateTime time, bool doSave) = 0;
        // The opening tutorial is over (the real season waits for it).
        virtual bool IsFinishedTutorial() = 0;
    };
    // (parsed, UTC time) of the time server; a transport failure or a
    // cancellation ends the task with its error.
    using ServerTimeRequest =
        std::function<engine::Task<std::pair<bool, engine::DateTime>>(engine::CancellationToken token)>;

    static constexpr std::string_view DefaultFormat = "yyyy/MM/dd HH:mm:ss.fff";
    static constexpr double ServerTimeoutSeconds = 60.0;
    static constexpr int OnlineLimitDays = 7;

    static void SetGameState(std::shared_ptr<GameState> state);
    static GameState& gameState();
    static void SetServerTimeRequest(ServerTimeRequest request);

    static engine::DateTime Jan1st1970() { return engine::DateTime::UnixEpoch(); }

    // The raw reading, UTC, capped at the online limit.
    static engine::DateTime currentTime();
    static engine::DateTime GetCurrentTime(bool localTimezone = false);
    // The reading raised to the last save time when it lies before it.
    static engine::DateTime GetCheckedCurrentTime(bool localTimezone = false);
    // An anchor came from the time server and lay after the last save; once
    // true, true for the rest of the run.
    static bool IsServerTime();
    // The offline clock has reached its limit.
    static bool IsExpired();

    // Anchors to the device time and, when the network is reachable, asks the
    // server; nothing once the server time is known.
    static void Load();
    // The server request, started without waiting.
    static void LoadAsync();
    static void SetStartTime(engine::DateTime time);

    static std::int64_t TickCount(bool localTimezone = false);
    static std::string NowToString(std::string_view format = DefaultFormat);
    static std::string NowToString(bool localTimezone, std::string_view format = DefaultFormat);
    // The device's UTC time (not the game clock) in milliseconds since 1970.
    static std::int64_t CurrentTimeMillis();

    // year × 10000 + month × 100 + day.
    static int GetDateInteger(engine::DateTime date);
    static int GetDateInteger(bool localTimezone = false);
    // Of the day that starts at resetHour (5: days run from 05:00).
    static int GetDateInteger(engine::DateTime date, int resetHour);
    static int GetDateInteger(int resetHour, bool localTimezone);
    // 00:00 of the date; the minimum date-time for a number that names none.
    static engine::DateTime IntegerToDate(int integer, bool localTimezone = false);
    // Whole days since year 1 in the date's own kind.
    static int GetDateCount(engine::DateTime date);
    static int GetDateCount(bool localTimezone = false);
    static int GetDateCount(engine::DateTime date, int resetHour);
    static int GetDateCount(int resetHour, bool localTimezone);
    // The date moved back so that a day starts at resetHour.
    static engine::DateTime ShiftDay(engine::DateTime date, int resetHour);

    static bool IsAfter(engine::DateTime dt);
    static bool IsAfter(engine::DateTime dt, engine::DateTime baseTime);
    static bool IsAfterDay(engine::DateTime dt, int after = 1);
    static bool IsAfterMonth(engine::DateTime dt, int after = 1);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::DateTime Reading() const;
    engine::Task<void> LoadAsyncFlow();

    engine::DateTime startTime = engine::DateTime::SpecifyKind(engine::DateTime::MinValue(), engine::DateTimeKind::Utc);
    std::optional<engine::Stopwatch> stopwatch;
    std::optional<engine::CancellationTokenSource> cancelSource;
    float pauseTime = 0.0f;
    bool isServerTime = false;
};

}  // namespace LocalApplication
