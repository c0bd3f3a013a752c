/*
 * Checks that results, errors and cancellation given to a TaskletWrapper reach the task waiting on
 * it. A wait opens its slot only after its first frame, so the tests run one frame before
 * completing it; a completion empties the slot again.
 */
#include "game/core/TaskletWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/async/Task.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication {
namespace {

class TaskletWrapperTest : public testsupport::HeadlessWorld {};

// Keeps references to both arguments across the wait, so they must outlive the returned task.
engine::Task<void> Receive(TaskletWrapper<int>& wrapper, std::optional<int>& got) {
    got = co_await wrapper.WaitTask();
}

TEST_F(TaskletWrapperTest, CompletionBeforeTheFirstFrameFindsNoSlot) {
    TaskletWrapper<int> wrapper;
    std::optional<int> got;
    auto flow = Receive(wrapper, got);
    // The value 1 is lost, not kept for the wait to pick up later.
    EXPECT_FALSE(wrapper.TrySetResult(1));  // still in its first frame
    Frames(1);
    EXPECT_FALSE(got.has_value());
    EXPECT_TRUE(wrapper.TrySetResult(7));
    // The waiter resumes inside TrySetResult, so the value is there without another frame.
    EXPECT_EQ(got, 7);
    EXPECT_FALSE(wrapper.TrySetResult(8));  // the slot is empty again
}

TEST_F(TaskletWrapperTest, ErrorsAndCancellationReachTheWaiter) {
    TaskletWrapper<> wrapper;
    auto failing = wrapper.WaitTask();
    Frames(1);
    EXPECT_TRUE(wrapper.TrySetException(std::make_exception_ptr(std::runtime_error("broken"))));
    EXPECT_EQ(failing.Status(), engine::TaskStatus::Faulted);

    auto cancelled = wrapper.WaitTask();
    Frames(1);
    EXPECT_TRUE(wrapper.TrySetCanceled());
    EXPECT_EQ(cancelled.Status(), engine::TaskStatus::Canceled);
}

TEST_F(TaskletWrapperTest, WrapperGoneCancelsItsWaiter) {
    auto wrapper = std::make_unique<TaskletWrapper<int>>();
    auto waiting = wrapper->WaitUnitTask();
    Frames(1);
    // Destroying the wrapper cancels the open wait at once, so the task is not left hanging.
    wrapper.reset();
    EXPECT_EQ(waiting.Status(), engine::TaskStatus::Canceled);
}

}  // namespace
}  // namespace LocalApplication
