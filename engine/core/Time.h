#pragma once
// Game time, advanced by PlayerLoop::RunFrame. deltaTime is the scaled
// frame step (the fixed step while FixedUpdate runs); the unscaled values
// follow the real step the driver passes in. Frame steps longer than
// maximumDeltaTime are cut to it for the scaled and fixed time, so a long
// stall does not flood the frame with fixed steps. realtimeSinceStartup is
// the sum of the real steps unless a real-time clock is set.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    // Frames begun so far: 1 during the first frame.
    static std::int64_t frameCount();
    static float timeScale();
    // Negative and non-finite values are ignored.
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static float fixedDeltaTime();
    // Positive finite values only.
    static void SetFixedDeltaTime(float step);
    // Game time of the current (or last) fixed step.
    static float fixedTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Game time since the active scene was loaded.
    static float timeSinceLevelLoad();
    // Seconds from any monotonic origin; null returns to summed steps.
    static void SetRealtimeClock(std::function<double()> secondsNow);

    static constexpr int kDefaultTargetFrameRate = 30;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

private:
    friend class PlayerLoop;
    friend class SceneManager;
    friend class World;

    static void BeginFrame(double unscaledDeltaSeconds);
    // Runs step once per fixed step due this frame.
    static void RunFixedSteps(const std::function<void()>& step);
    static void MarkLevelLoaded();
    static void Reset();
};

}  // namespace engine
