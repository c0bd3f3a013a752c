#include "game/core/Timer.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/device/TimeSpan.h"
#include "game/core/TimeUtil.h"

namespace LocalApplication {

Timer::Timer(TimerType type, float time, Callback onFinish, bool isLoop)
    : timeLeft_(time),
      type_(type),
      onFinish_(std::move(onFinish)),
      timeCycle_(isLoop ? time : std::numeric_limits<float>::quiet_NaN()),
      lastTime_(CurrentTicks(type)) {}

Timer Timer::CreateNormal(float time, Callback onFinish, bool isLoop) {
    return Timer(TimerType::RealTime, time, std::move(onFinish), isLoop);
}

Timer Timer::CreateCountDown(int time, Callback onFinish, bool isLoop) {
    return Timer(TimerType::CountDown, static_cast<float>(time), std::move(onFinish), isLoop);
}

Timer Timer::CreateUnscaledRealTime(float time, Callback onFinish, bool isLoop) {
    return Timer(TimerType::UnscaledRealTime, time, std::move(onFinish), isLoop);
}

Timer Timer::CreateSystemRealTime(float time, Callback onFinish, bool isLoop) {
    return Timer(TimerType::SystemRealTime, time, std::move(onFinish), isLoop);
}

// The game clock, so the timer stands while the clock does (at its offline
// limit); its jumps (server time, resume) are beyond the step limit anyway.
// Only system timers read it: the others need no clock (and make none).
std::int64_t Timer::CurrentTicks(TimerType type) {
    return type == TimerType::SystemRealTime ? TimeUtil::TickCount() : 0;
}

bool Timer::Update() {
    if (isPause_) {
        // Refreshed so that the paused span is not counted after Resume.
        lastTime_ = CurrentTicks(type_);
        return timeLeft_ <= 0.0f;
    }
    if (timeLeft_ <= 0.0f) {
        if (onFinish_) onFinish_();
        if (!std::isnan(timeCycle_)) {
            timeLeft_ += timeCycle_;
        } else {
            onFinish_ = nullptr;
        }
        return true;
    }
    const std::int64_t now = CurrentTicks(type_);
    switch (type_) {
    case TimerType::RealTime: timeLeft_ -= engine::Time::deltaTime(); break;
    case TimerType::CountDown: timeLeft_ -= 1.0f; break;
    case TimerType::UnscaledRealTime: timeLeft_ -= engine::Time::unscaledDeltaTime(); break;
    case TimerType::SystemRealTime: {
        // timeLeft is in seconds, so the clock step is converted from ticks.
        const std::int64_t step = now - lastTime_;
        if (step > 0 && step < MaxSystemStepTicks) {
            timeLeft_ -= static_cast<float>(static_cast<double>(step) / engine::TimeSpan::TicksPerSecond);
        }
        break;
    }
    }
    lastTime_ = now;
    return false;
}

void Timer::Finish(bool willOnFinish) {
    timeLeft_ = 0.0f;
    if (!willOnFinish) onFinish_ = nullptr;
}

}  // namespace LocalApplication
