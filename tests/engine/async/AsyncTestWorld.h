#pragma once
// Fixture for the flow tests: a clean world and scheduler per test, the
// errors flows report, and where in the frame code runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <ostream>
#include <vector>

#include "engine/async/FrameScheduler.h"
#include "engine/async/TaskErrorLog.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/HeadlessWorld.h"

namespace engine {

struct Mark {
    int frame;  // 1 = the first frame run by the test, 0 = before it
    FramePhase phase;
    bool operator==(const Mark&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Mark& m) {
    return out << "frame " << m.frame << " phase " << static_cast<int>(m.phase);
}

class AsyncTestWorld : public testsupport::HeadlessWorld {
public:
    // Where the frame is: the engine's own frame count and phase (between
    // frames: the Draw phase of the last one).
    static Mark Now() {
        return {static_cast<int>(Time::frameCount()), World::InFrame() ? World::CurrentPhase() : FramePhase::Draw};
    }

protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        errors.clear();
        TaskErrorLog::SetHook([this](std::string_view message) { errors.emplace_back(message); });
    }

    void TearDown() override {
        TaskErrorLog::SetHook({});
        HeadlessWorld::TearDown();
    }

    // Runs fn once, from a listener of phase during the given frame.
    static void At(int frame, FramePhase phase, std::function<void()> fn) {
        auto done = std::make_shared<bool>(false);
        PlayerLoop::Add(phase, [frame, done, fn = std::move(fn)] {
            if (*done || Now().frame != frame) return;
            *done = true;
            fn();
        });
    }

    std::vector<std::string> errors;
};

}  // namespace engine
