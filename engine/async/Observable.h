#pragma once
// Streams driven by the main loop. The values are counts from 0. Timers are
// checked once per frame at Update (frame timers at their phase); an
// observer that throws ends its own subscription (reported to TaskErrorLog).
#include <cstdint>

#include "engine/async/DelayType.h"
#include "engine/async/IObservable.h"
#include "engine/async/Unit.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

class GameObject;

class Observable {
public:
    // Every frame at Update, from the next Update pass on.
    static IObservable<std::int64_t> EveryUpdate();

    // Once, when seconds have passed on the clock of type, then completes.
    static IObservable<std::int64_t> Timer(double seconds, DelayType type = DelayType::Scaled);
    // First after dueSeconds, then every periodSeconds (at most once a frame).
    static IObservable<std::int64_t> Timer(double dueSeconds, double periodSeconds,
                                           DelayType type = DelayType::Scaled);
    // Every periodSeconds.
    static IObservable<std::int64_t> Interval(double periodSeconds, DelayType type = DelayType::Scaled);

    // Once, frames frames later at phase (the frame timing of DelayFrame).
    static IObservable<std::int64_t> TimerFrame(int frames, FramePhase phase = FramePhase::Update);
    // Once, in the next frame at phase.
    static IObservable<std::int64_t> NextFrame(FramePhase phase = FramePhase::Update);

    // Once, when the object is really destroyed (at once for a null or
    // already destroyed object), then completes.
    static IObservable<Unit> OnDestroyAsObservable(GameObject* gameObject);
};

}  // namespace engine
