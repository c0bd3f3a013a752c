/*
 * Cancels a shared state directly, at a deadline polled each frame, or when a linked token is
 * cancelled. Polls and links hold the state weakly, so neither keeps a dropped source alive.
 */
#include "engine/async/CancellationTokenSource.h"

#include "engine/async/CancellationState.h"
#include "engine/async/DelayClock.h"
#include "engine/async/FrameScheduler.h"

namespace engine {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->IsCanceled(); }

void CancellationTokenSource::Cancel() { state_->Cancel(); }

void CancellationTokenSource::CancelAfter(double seconds, DelayType type) {
    if (state_->IsCanceled()) return;
    // Outdates earlier deadlines: after CancelAfter(5) and then CancelAfter(2) on a new source the
    // counter is 2, so the first poll, holding 1, ends without cancelling.
    const std::uint64_t generation = ++state_->deadlineGeneration;
    const double deadline = DelayClock::Now(type) + seconds;
    FrameScheduler::Add(FramePhase::Update,
                        [weak = std::weak_ptr<CancellationState>(state_), generation, type, deadline] {
                            // The poll returns false only while its deadline still counts and lies
                            // ahead.
                            auto state = weak.lock();
                            if (!state || state->IsCanceled() || state->deadlineGeneration != generation) return true;
                            if (!DelayClock::Reached(type, deadline)) return false;
                            state->Cancel();
                            return true;
                        });
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<CancellationState> weak = linked.state_;
    for (const CancellationToken& token : tokens) {
        // An already cancelled token runs this at once, so linked may be returned cancelled.
        CancellationTokenRegistration registration = token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
        linked.state_->Hold([registration]() mutable { registration.Dispose(); });
    }
    return linked;
}

}  // namespace engine
