#pragma once
// What the store-review service does: ask the platform's store to show its
// rating prompt. The store decides whether anything appears and never says
// whether the player rated, so the request only reports that it is over.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {

class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    // Done once the store has handled the request (shown or not).
    virtual Task<void> RequestReviewAsync(CancellationToken token) = 0;
};

}  // namespace engine
