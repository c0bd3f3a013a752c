#pragma once
// A headless world whose device clock, stopwatch and real time move only when
// the test says so, with a fake saved game and a fake time server for the
// game clock.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/async/CompletionSource.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Network.h"
#include "game/core/TimeUtil.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication::testing_support {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

inline DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// The saved game as the clock sees it; hasFile false is a device without one.
class FakeClockState final : public TimeUtil::GameState {
public:
    bool hasFile = false;
    DateTime lastSave = Utc(2024, 1, 1);
    DateTime lastOnline = Utc(2024, 1, 1);
    bool tutorialDone = true;
    int immediateWrites = 0;

    DateTime GetLastSaveTime() override { return hasFile ? lastSave : DateTime::MinValue(); }
    void SetLastSaveTime(DateTime time, bool doSave) override {
        lastSave = time;
        if (doSave) ++immediateWrites;
    }
    DateTime GetOnlineLimitTime() override {
        return hasFile ? lastOnline + TimeSpan::FromDays(TimeUtil::OnlineLimitDays) : DateTime::MaxValue();
    }
    void SetLastOnlineTime(DateTime time, bool) override { lastOnline = time; }
    bool IsFinishedTutorial() override { return tutorialDone; }
};

class ClockTest : public testsupport::HeadlessWorld {
protected:
    using Answer = std::pair<bool, DateTime>;

    void SetUp() override {
        HeadlessWorld::SetUp();
        clock = std::make_shared<engine::ManualClock>(Utc(2024, 1, 10, 12));
        engine::DeviceClock::SetSource(clock);
        engine::DeviceClock::SetTimeZone("Asia/Tokyo");
        engine::Time::SetRealtimeClock([this] { return realSeconds; });
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        state = std::make_shared<FakeClockState>();
        TimeUtil::SetGameState(state);
        TimeUtil::SetServerTimeRequest([this](engine::CancellationToken token) {
            ++requests;
            return Await(server, token);
        });
    }

    void TearDown() override {
        HeadlessWorld::TearDown();
        TimeUtil::SetGameState(nullptr);
        TimeUtil::SetServerTimeRequest(nullptr);
        engine::Time::SetRealtimeClock(nullptr);
        engine::DeviceClock::SetSource(nullptr);
    }

    static engine::Task<Answer> Await(engine::CompletionSource<Answer> source, engine::CancellationToken token) {
        auto registration = token.Register([source]() mutable { source.TrySetCanceled(); });
        co_return co_await source;
    }

    // The server answers the request in flight.
    void ServerAnswers(DateTime time, bool parsed = true) {
        auto answering = server;
        server = {};
        answering.TrySetResult(Answer{parsed, time});
    }

    // Real time passes for the device clocks and the engine alike.
    void Pass(TimeSpan elapsed) {
        clock->Advance(elapsed);
        realSeconds += elapsed.TotalSeconds();
    }

    std::shared_ptr<engine::ManualClock> clock;
    std::shared_ptr<FakeClockState> state;
    engine::CompletionSource<Answer> server;
    int requests = 0;
    double realSeconds = 1.0;
};

}  // namespace LocalApplication::testing_support
