/*
 * Turns waiting for a condition into a yes or no: the owner's token and the time limit are linked,
 * so either one ends the wait through the same cancellation.
 */
#include "game/menu/adverts/AdWait.h"

#include <utility>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"

namespace LocalApplication {

engine::Task<bool> AdWait::UntilReadyAsync(std::function<bool()> ready, engine::TimeSpan limit,
                                           engine::CancellationToken owner) {
    engine::CancellationTokenSource timeout = engine::CancellationTokenSource::CreateLinkedTokenSource({owner});
    timeout.CancelAfter(limit.TotalSeconds(), engine::DelayType::Unscaled);
    try {
        engine::Task<void> wait = engine::WaitUntil(std::move(ready), engine::FramePhase::Update, timeout.Token());
        co_await wait;
    } catch (const engine::OperationCanceledException&) {
        co_return false;
    }
    // The condition may come true when the owner is already cancelled; that still counts as not
    // ready.
    co_return !owner.IsCancellationRequested();
}

}  // namespace LocalApplication
