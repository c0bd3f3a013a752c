#pragma once
// A store for tests: counts the requests and holds each one open until the
// test releases it, so a test sees what its caller does while the prompt is
// up.
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/device/IStoreReview.h"

namespace engine {

class FakeStoreReview final : public IStoreReview {
public:
    Task<void> RequestReviewAsync(CancellationToken token) override;

    int RequestCount() const { return requestCount_; }
    // Ends every request still open.
    void Release();

private:
    int requestCount_ = 0;
    std::vector<CompletionSource<>> open_;
};

}  // namespace engine
