/*
 * Parks each request on a completion source that the token or Release ends, whichever comes first.
 */
#include "engine/device/FakeStoreReview.h"

#include <utility>

#include "engine/async/CancellationTokenRegistration.h"

namespace engine {

Task<void> FakeStoreReview::RequestReviewAsync(CancellationToken token) {
    ++requestCount_;
    CompletionSource<> done;
    open_.push_back(done);
    CancellationTokenRegistration stop = token.Register([done]() mutable { done.TrySetCanceled(); });
    co_await done.Task();
}

void FakeStoreReview::Release() {
    // Emptied first, so a request made while these resume waits for the next Release.
    auto open = std::move(open_);
    open_.clear();
    for (auto& request : open) request.TrySetResult();
}

}  // namespace engine
