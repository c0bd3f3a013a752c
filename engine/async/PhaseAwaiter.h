#pragma once
// The one primitive every frame wait of this folder is made of: suspends the
// flow until a pass of the given phase finds ready() true (no ready: the
// next pass). A cancelled token resumes the flow at once, inside Cancel(), with
// OperationCanceledException, so a flow bound to a destroyed object ends
// while the object is being destroyed and never runs after it. An error of
// ready() ends the flow with that error.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

class PhaseAwaiter {
public:
    PhaseAwaiter(FramePhase phase, std::function<bool()> ready, CancellationToken token);
    PhaseAwaiter(const PhaseAwaiter&) = delete;
    PhaseAwaiter& operator=(const PhaseAwaiter&) = delete;
    ~PhaseAwaiter();

    bool await_ready() const { return token_.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> flow);
    void await_resume();

    struct Wait;

private:
    FramePhase phase_;
    std::function<bool()> ready_;
    CancellationToken token_;
    std::shared_ptr<Wait> wait_;
};

}  // namespace engine
