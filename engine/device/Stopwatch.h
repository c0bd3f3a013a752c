#pragma once
// Measures elapsed time on the device's monotonic clock, so changing the
// wall clock does not affect it.
#include <cstdint>

#include "engine/device/TimeSpan.h"

namespace engine {

class Stopwatch {
public:
    static Stopwatch StartNew();

    void Start();    // no effect while running
    void Stop();     // keeps the elapsed time
    void Reset();    // stops and clears
    void Restart();  // clears and starts
    bool IsRunning() const { return running_; }
    TimeSpan Elapsed() const;
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

private:
    std::int64_t elapsed_ = 0;   // ticks of the stopped periods
    std::int64_t startedAt_ = 0; // monotonic ticks at Start while running
    bool running_ = false;
};

}  // namespace engine
