#pragma once
// A polled countdown: the owner calls Update once per frame. Once the time
// has run out, the next Update fires the finish callback; a looping timer
// then adds its cycle (carrying the overshoot into the next cycle).
#include <cstdint>
#include <functional>

#include "game/core/TimerType.h"

namespace LocalApplication {

class Timer {
public:
    using Callback = std::function<void()>;

    static Timer CreateNormal(float time, bool isLoop) { return CreateNormal(time, nullptr, isLoop); }
    static Timer CreateNormal(float time, Callback onFinish, bool isLoop);
    static Timer CreateCountDown(int time, bool isLoop) { return CreateCountDown(time, nullptr, isLoop); }
    static Timer CreateCountDown(int time, Callback onFinish, bool isLoop);
    static Timer CreateUnscaledRealTime(float time, bool isLoop) { return CreateUnscaledRealTime(time, nullptr, isLoop); }
    static Timer CreateUnscaledRealTime(float time, Callback onFinish, bool isLoop);
    static Timer CreateSystemRealTime(float time, bool isLoop) { return CreateSystemRealTime(time, nullptr, isLoop); }
    static Timer CreateSystemRealTime(float time, Callback onFinish, bool isLoop);

    // True when the timer is finished on this call.
    bool Update();
    float timeLeft() const { return timeLeft_; }
    bool IsFinished() const { return timeLeft_ <= 0.0f; }
    // Runs the time out; without willOnFinish the next Update fires nothing.
    void Finish(bool willOnFinish);
    void Pause() { isPause_ = true; }
    void Resume() { isPause_ = false; }

    // Clock steps of SystemRealTime from half a second on (a return from the
    // background, a stall) are not counted.
    static constexpr std::int64_t MaxSystemStepTicks = 5'000'000;

private:
    Timer(TimerType type, float time, Callback onFinish, bool isLoop);

    static std::int64_t CurrentTicks(TimerType type);

    float timeLeft_;
    TimerType type_;
    Callback onFinish_;
    float timeCycle_;  // NaN for a one-shot timer
    std::int64_t lastTime_;  // game clock ticks at the last Update
    bool isPause_ = false;
};

}  // namespace LocalApplication
