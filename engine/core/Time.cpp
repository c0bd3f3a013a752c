/*
 * Keeps the game's clocks in one static state. BeginFrame adds the capped, scaled step to both the
 * game time and a store of pending fixed time; RunFixedSteps then spends that store in equal
 * steps, so it belongs after BeginFrame in a frame. While a step runs, time and deltaTime report
 * the fixed values instead. Sums are doubles, narrowed to float when read, to limit drift over
 * long runs.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSum = 0.0;
    double fixedTime = 0.0;
    double fixedPending = 0.0;
    double levelLoadTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = Time::kDefaultTargetFrameRate;
    float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    float maximumDeltaTime = Time::kDefaultMaximumDeltaTime;
    bool inFixedStep = false;
    std::function<double()> clock;
    double clockOrigin = 0.0;
    double realtimeAtClockSet = 0.0;
};

TimeState& S() {
    static TimeState state;
    return state;
}

// A fixed step of zero would keep RunFixedSteps looping without end.
bool UsablePositive(float v) { return std::isfinite(v) && v > 0.0f; }

}  // namespace

float Time::deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }

float Time::realtimeSinceStartup() {
    const TimeState& s = S();
    if (!s.clock) return static_cast<float>(s.realtimeSum);
    return static_cast<float>(s.realtimeAtClockSet + (s.clock() - s.clockOrigin));
}

std::int64_t Time::frameCount() { return S().frameCount; }
float Time::timeScale() { return S().timeScale; }

void Time::SetTimeScale(float scale) {
    // Zero is allowed and freezes game time, while unscaled time runs on.
    if (std::isfinite(scale) && scale >= 0.0f) S().timeScale = scale;
}

int Time::targetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float step) {
    if (UsablePositive(step)) S().fixedDeltaTime = step;
}

float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::maximumDeltaTime() { return S().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (UsablePositive(seconds)) S().maximumDeltaTime = seconds;
}

float Time::timeSinceLevelLoad() { return static_cast<float>(S().time - S().levelLoadTime); }

void Time::SetRealtimeClock(std::function<double()> secondsNow) {
    TimeState& s = S();
    // Read before the clock is replaced, so realtime carries on from the same value across the
    // swap.
    s.realtimeAtClockSet = realtimeSinceStartup();
    s.clock = std::move(secondsNow);
    s.clockOrigin = s.clock ? s.clock() : 0.0;
    // Without a clock, realtime goes back to summing frame steps, starting from the current
    // reading.
    if (!s.clock) s.realtimeSum = s.realtimeAtClockSet;
}

void Time::BeginFrame(double unscaledDeltaSeconds) {
    TimeState& s = S();
    // A broken clock step (negative, NaN) counts as no time at all.
    double step = std::isfinite(unscaledDeltaSeconds) && unscaledDeltaSeconds > 0.0 ? unscaledDeltaSeconds : 0.0;
    ++s.frameCount;
    s.unscaledDeltaTime = static_cast<float>(step);
    s.unscaledTime += step;
    s.realtimeSum += step;
    // The cap comes before the scale: a step of 0.5 with maximum 0.1 and scale 2 gives 0.2.
    double scaled = std::min(step, static_cast<double>(s.maximumDeltaTime)) * s.timeScale;
    s.deltaTime = static_cast<float>(scaled);
    s.time += scaled;
    s.fixedPending += scaled;
}

void Time::RunFixedSteps(const std::function<void()>& step) {
    TimeState& s = S();
    // The tolerance keeps steps that are due in exact arithmetic (five
    // frames of 1/30 s hold 8.33 steps of 0.02 s) from slipping a frame.
    constexpr double kTolerance = 1e-6;
    while (s.fixedPending + kTolerance >= s.fixedDeltaTime) {
        // Pending time of 0.05 with steps of 0.02 runs twice and keeps 0.01 for the next frame;
        // the tolerance can leave the store slightly below zero.
        s.fixedPending -= s.fixedDeltaTime;
        s.fixedTime += s.fixedDeltaTime;
        s.inFixedStep = true;
        // Resets the flag after each step, even if the step throws.
        struct Leave {
            ~Leave() { S().inFixedStep = false; }
        } leave;
        step();
    }
}

void Time::MarkLevelLoaded() { S().levelLoadTime = S().time; }

// Also drops the realtime clock and its origin.
void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
