#pragma once
// The desktop has no store to rate the game in: the request shows nothing
// and is over on the next frame, as a store that chose not to prompt.
#include "engine/device/IStoreReview.h"

namespace engine {

class DesktopStoreReview final : public IStoreReview {
public:
    Task<void> RequestReviewAsync(CancellationToken token) override;
};

}  // namespace engine
