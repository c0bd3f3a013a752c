/*
 * Builds streams fed by the frame scheduler or by an object's destruction. Polled makes a fresh
 * step at each Subscribe and hands it to FrameScheduler, which runs it pass after pass until it
 * reports the end. A shared alive flag links the returned handle to that run, so disposing stops
 * the values without touching the scheduler's queue.
 */
#include "engine/async/Observable.h"

#include <algorithm>
#include <memory>

#include "engine/async/DelayClock.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameScheduler.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

using Count = std::int64_t;
using OnNext = IObservable<Count>::OnNext;
// One frame's step of a subscription: may emit, returns true when the stream
// is over.
using Step = std::function<bool(const OnNext&)>;

// A stream polled by the scheduler at phase; makeStep runs at each Subscribe
// so every subscription counts from its own start.
IObservable<Count> Polled(FramePhase phase, std::function<Step()> makeStep) {
    return IObservable<Count>([phase, makeStep](OnNext onNext, IObservable<Count>::OnCompleted onCompleted) {
        auto alive = std::make_shared<bool>(true);
        FrameScheduler::Add(phase, [alive, step = makeStep(), onNext = std::move(onNext),
                                    onCompleted = std::move(onCompleted)] {
            // Disposed since the last pass: returning true makes the scheduler drop the poller,
            // without completion being told.
            if (!*alive) return true;
            if (!step(onNext)) return false;
            // The observer may have disposed the subscription while told.
            if (*alive) {
                *alive = false;
                onCompleted();
            }
            return true;
        });
        return Disposable::Create([alive] { *alive = false; });
    });
}

}  // namespace

IObservable<Count> Observable::EveryUpdate() {
    return Polled(FramePhase::Update, [] {
        return [n = Count{0}](const OnNext& onNext) mutable {
            onNext(n++);
            return false;
        };
    });
}

IObservable<Count> Observable::Timer(double seconds, DelayType type) { return Timer(seconds, -1.0, type); }

// A negative period means a single value.
IObservable<Count> Observable::Timer(double dueSeconds, double periodSeconds, DelayType type) {
    return Polled(FramePhase::Update, [=] {
        // The first deadline is set when the subscription starts, so two subscribers to one timer
        // each wait the full dueSeconds.
        return [=, next = DelayClock::Now(type) + dueSeconds, n = Count{0}](const OnNext& onNext) mutable {
            if (!DelayClock::Reached(type, next)) return false;
            onNext(n++);
            if (periodSeconds < 0) return true;
            // Steps from the deadline, not from the current time, so late frames add no drift.
            // With due 1 and period 0.5, a jump to 2.2 s emits for 1.0, then for 1.5 and 2.0 in
            // the following frames.
            next += periodSeconds;
            return false;
        };
    });
}

IObservable<Count> Observable::Interval(double periodSeconds, DelayType type) {
    // Clamped because a negative period would make Timer stop after one value; a zero period emits
    // at every Update pass.
    return Timer(periodSeconds, std::max(periodSeconds, 0.0), type);
}

IObservable<Count> Observable::TimerFrame(int frames, FramePhase phase) {
    return Polled(phase, [frames] {
        const Count target = Time::frameCount() + std::max(frames, 0);
        return [target](const OnNext& onNext) {
            if (Time::frameCount() < target) return false;
            onNext(0);
            return true;
        };
    });
}

IObservable<Count> Observable::NextFrame(FramePhase phase) { return TimerFrame(1, phase); }

IObservable<Unit> Observable::OnDestroyAsObservable(GameObject* gameObject) {
    return IObservable<Unit>([gameObject](IObservable<Unit>::OnNext onNext, IObservable<Unit>::OnCompleted onCompleted) {
        auto alive = std::make_shared<bool>(true);
        // For a null or destroyed object the token is already cancelled, and the observer is told
        // during Subscribe.
        CancellationTokenRegistration registration =
            GetCancellationTokenOnDestroy(gameObject).Register([alive, onNext, onCompleted] {
                if (!*alive) return;
                *alive = false;
                onNext(Unit{});
                onCompleted();
            });
        return Disposable::Create([alive, registration]() mutable {
            *alive = false;
            registration.Dispose();
        });
    });
}

}  // namespace engine
