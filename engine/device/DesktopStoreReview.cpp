/*
 * Ends a review request by awaiting the next Update frame, showing nothing meanwhile.
 */
#include "engine/device/DesktopStoreReview.h"

#include "engine/async/FrameWaits.h"

namespace engine {

Task<void> DesktopStoreReview::RequestReviewAsync(CancellationToken token) {
    co_await NextFrame(FramePhase::Update, token);
}

}  // namespace engine
