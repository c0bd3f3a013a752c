/*
 * Suspends a coroutine until a scheduler pass finds its condition true, the token is cancelled or
 * the scheduler resets. All three paths work on one shared Wait, whose done flag lets only the
 * first resume the flow. The outcome is stored there, and await_resume turns it into a normal
 * return or an exception.
 */
#include "engine/async/PhaseAwaiter.h"

#include <exception>

#include "engine/async/FrameScheduler.h"
#include "engine/async/OperationCanceledException.h"

namespace engine {

// Shared by the scheduler's poller, the token's callback and the awaiter, so
// whichever comes first resumes the flow and the others find it done.
struct PhaseAwaiter::Wait {
    std::coroutine_handle<> flow;
    std::function<bool()> ready;
    bool done = false;
    bool aborted = false;
    std::exception_ptr error;
    CancellationTokenRegistration registration;

    void Resume() {
        // Set before resuming: the flow may run on and destroy the awaiter, whose destructor must
        // then find the wait finished.
        done = true;
        flow.resume();
    }
};

PhaseAwaiter::PhaseAwaiter(FramePhase phase, std::function<bool()> ready, CancellationToken token)
    : phase_(phase), ready_(std::move(ready)), token_(std::move(token)) {}

PhaseAwaiter::~PhaseAwaiter() {
    // The flow's frame went away while it waited: nothing may resume it.
    if (wait_ && !wait_->done) {
        wait_->done = true;
        wait_->registration.Dispose();
    }
}

void PhaseAwaiter::await_suspend(std::coroutine_handle<> flow) {
    wait_ = std::make_shared<Wait>();
    wait_->flow = flow;
    wait_->ready = std::move(ready_);
    auto wait = wait_;
    FrameScheduler::Add(
        phase_,
        [wait] {
            if (wait->done) return true;
            if (wait->ready) {
                try {
                    if (!wait->ready()) return false;
                } catch (...) {
                    // Kept for await_resume, so the error surfaces at the flow's co_await instead
                    // of in the scheduler.
                    wait->error = std::current_exception();
                }
            }
            wait->Resume();
            return true;
        },
        [wait] {
            if (wait->done) return;
            wait->aborted = true;
            wait->Resume();
        });
    if (token_.CanBeCanceled()) {
        // Held weakly, so a long-lived token does not keep a finished wait alive.
        wait_->registration = token_.Register([weak = std::weak_ptr<Wait>(wait_)] {
            auto wait = weak.lock();
            if (wait && !wait->done) wait->Resume();
        });
    }
}

void PhaseAwaiter::await_resume() {
    // Null when the token was cancelled before the await: the flow never suspended, and the token
    // check below throws.
    if (wait_) {
        wait_->registration.Dispose();
        if (wait_->error) std::rethrow_exception(wait_->error);
        if (wait_->aborted) throw OperationCanceledException();
    }
    token_.ThrowIfCancellationRequested();
}

}  // namespace engine
