/*
 * Forwards queries and registrations to the shared state; a token without state reports not
 * cancelled and drops callbacks given to it.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/CancellationState.h"
#include "engine/async/OperationCanceledException.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> fn) const {
    if (!state_) return {};
    const std::uint64_t id = state_->Register(std::move(fn));
    // Id 0 means fn has already run, so nothing is left to unregister.
    if (id == 0) return {};
    return CancellationTokenRegistration(state_, id);
}

}  // namespace engine
