#pragma once
// The store-review service as game code reaches it (the menu's "rate us"
// entry). The desktop stand-in answers until the platform or a test installs
// another store through SetBackend.
#include <memory>

#include "engine/device/IStoreReview.h"

namespace engine {

class StoreReview {
public:
    static Task<void> RequestReviewAsync(CancellationToken token = {});

    // Null goes back to the desktop stand-in.
    static void SetBackend(std::shared_ptr<IStoreReview> backend);
};

}  // namespace engine
