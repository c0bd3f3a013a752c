/*
 * Sums finished running periods in elapsed_ and adds the current one, measured from startedAt_,
 * only when read or stopped.
 */
#include "engine/device/Stopwatch.h"

#include "engine/device/DeviceClock.h"

namespace engine {

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // A second Start must not move startedAt_, or the time already running would be lost.
    if (running_) return;
    startedAt_ = DeviceClock::MonotonicTicks();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) return;
    elapsed_ += DeviceClock::MonotonicTicks() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    elapsed_ = 0;
    running_ = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

TimeSpan Stopwatch::Elapsed() const {
    return TimeSpan(running_ ? elapsed_ + DeviceClock::MonotonicTicks() - startedAt_ : elapsed_);
}

}  // namespace engine
