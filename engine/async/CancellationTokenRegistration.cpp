/*
 * Dispose erases the callback by id through a weak pointer, then clears that pointer so a repeat
 * does nothing.
 */
#include "engine/async/CancellationTokenRegistration.h"

#include "engine/async/CancellationState.h"

namespace engine {

void CancellationTokenRegistration::Dispose() {
    if (auto state = state_.lock()) state->Unregister(id_);
    state_.reset();
}

}  // namespace engine
