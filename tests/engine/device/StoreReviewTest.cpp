/*
 * Checks when the task returned by a store review request ends: on the next frame with no backend
 * installed, on release with the fake, or on cancellation. The backend is a global setting, so the
 * fixture clears it after each test.
 */
#include "engine/device/StoreReview.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/async/CancellationTokenSource.h"
#include "engine/device/FakeStoreReview.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

class StoreReviewTest : public testsupport::HeadlessWorld {
protected:
    void TearDown() override {
        StoreReview::SetBackend(nullptr);
        HeadlessWorld::TearDown();
    }
};

TEST_F(StoreReviewTest, TheDesktopStandInIsOverOnTheNextFrame) {
    Task<void> request = StoreReview::RequestReviewAsync();
    EXPECT_FALSE(request.IsCompleted());
    Frames(1);
    EXPECT_EQ(request.Status(), TaskStatus::Succeeded);
}

TEST_F(StoreReviewTest, AnInstalledStoreHoldsTheRequestUntilItAnswers) {
    auto store = std::make_shared<FakeStoreReview>();
    StoreReview::SetBackend(store);
    Task<void> request = StoreReview::RequestReviewAsync();
    Frames(3);
    EXPECT_FALSE(request.IsCompleted());
    EXPECT_EQ(store->RequestCount(), 1);
    // Going back to the stand-in meanwhile does not drop the open request.
    StoreReview::SetBackend(nullptr);
    // The local pointer keeps the fake alive after it was uninstalled. Release ends the task
    // directly, since no frame runs before the status is read.
    store->Release();
    EXPECT_EQ(request.Status(), TaskStatus::Succeeded);
}

TEST_F(StoreReviewTest, ACancelledRequestEndsAtOnce) {
    auto store = std::make_shared<FakeStoreReview>();
    StoreReview::SetBackend(store);
    CancellationTokenSource source;
    Task<void> request = StoreReview::RequestReviewAsync(source.Token());
    // The task turns Canceled inside this call, with no frame stepped and no answer from the
    // store.
    source.Cancel();
    EXPECT_EQ(request.Status(), TaskStatus::Canceled);
    store->Release();  // nothing left to end
}

}  // namespace
}  // namespace engine
