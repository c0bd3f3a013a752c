#include "engine/device/StoreReview.h"

#include <utility>

#include "engine/device/DesktopStoreReview.h"

namespace engine {

namespace {

std::shared_ptr<IStoreReview>& Backend() {
    static std::shared_ptr<IStoreReview> backend = std::make_shared<DesktopStoreReview>();
    return backend;
}

}  // namespace

Task<void> StoreReview::RequestReviewAsync(CancellationToken token) {
    // Held for the whole request, so replacing the backend meanwhile is safe.
    std::shared_ptr<IStoreReview> backend = Backend();
    co_await backend->RequestReviewAsync(token);
}

void StoreReview::SetBackend(std::shared_ptr<IStoreReview> backend) {
    Backend() = backend ? std::move(backend) : std::make_shared<DesktopStoreReview>();
}

}  // namespace engine
