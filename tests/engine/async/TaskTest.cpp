/*
 * Exercises tasks without a scheduler: a test completes a CompletionSource by hand, and the flows
 * waiting on it go on inside that very call, so results can be checked on the next line. Errors
 * and cancellations travel along the chain of awaits to whoever awaits the task. An error that no
 * one awaits goes to TaskErrorLog, whose hook the fixture points at logged; the tests use that
 * list to tell errors that were observed from those that were lost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskErrorLog.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"

namespace engine {
namespace {

// Flows here are driven by completion sources alone, no frames needed.
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message is only a view, so a string is made of it to keep. The hook holds this,
        // which is why TearDown must take it out before the fixture dies.
        TaskErrorLog::SetHook([this](std::string_view message) { logged.emplace_back(message); });
    }
    void TearDown() override { TaskErrorLog::SetHook({}); }

    std::vector<std::string> logged;
};

// source is taken by value: the copy in the coroutine frame keeps the source from canceling while
// this flow waits on it.
Task<int> Twice(CompletionSource<int> source) { co_return 2 * co_await source; }

// The error is raised only after the source completes, so the flow always suspends first when the
// source is still pending. The exception_ptr lets the caller choose between a failure and a
// cancellation.
Task<void> Throwing(CompletionSource<void> source, std::exception_ptr error) {
    co_await source;
    std::rethrow_exception(error);
}

TEST_F(TaskTest, RunsEagerlyUntilFirstSuspensionAndResumesOnCompletion) {
    std::vector<std::string> steps;
    CompletionSource<int> source;
    // This lambda may capture, because it is a named local that outlives the coroutine it starts.
    auto flow = [&]() -> Task<int> {
        steps.push_back("start");
        const int v = co_await Twice(source);
        steps.push_back("after " + std::to_string(v));
        co_return v + 1;
    };
    Task<int> task = flow();
    EXPECT_EQ(steps, std::vector<std::string>{"start"});
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Asking a pending task for its result is a misuse and throws; it does not block.
    EXPECT_THROW(task.Result(), std::logic_error);

    // 20 goes through Twice to become 40, and the flow returns 40 + 1 = 41, all before
    // TrySetResult returns.
    EXPECT_TRUE(source.TrySetResult(20));
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "after 40"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.Result(), 41);
}

TEST_F(TaskTest, ErrorsAndCancellationReachTheAwaitingFlow) {
    CompletionSource<void> source;
    Task<void> inner = Throwing(source, std::make_exception_ptr(std::runtime_error("boom")));
    std::string caught;
    // Lambda coroutines take what they use as parameters: the frame keeps
    // those, while the lambda object itself is gone after the call.
    auto outer = [](Task<void>& awaited, std::string& out) -> Task<void> {
        try {
            co_await awaited;
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    }(inner, caught);
    source.TrySetResult();
    EXPECT_EQ(caught, "boom");
    // Catching the error in outer does not change the task it came from: inner stays faulted while
    // outer succeeds.
    EXPECT_EQ(inner.Status(), TaskStatus::Faulted);
    EXPECT_EQ(outer.Status(), TaskStatus::Succeeded);

    // Nobody can complete a source whose last copy is gone: it cancels.
    Task<void> canceled;
    {
        CompletionSource<void> dropped;
        // The task does not keep its source alive. When the block ends, the only copy of dropped
        // goes and the task turns from pending to canceled.
        canceled = dropped.Task();
        EXPECT_EQ(canceled.Status(), TaskStatus::Pending);
    }
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_THROW(canceled.Result(), OperationCanceledException);
    EXPECT_TRUE(logged.empty());  // every error above was observed
}

TEST_F(TaskTest, ForgottenFlowErrorsEndOnlyThatFlowAndCancellationIsSilent) {
    CompletionSource<void> source;
    Throwing(source, std::make_exception_ptr(std::runtime_error("lost"))).Forget();
    Throwing(source, std::make_exception_ptr(OperationCanceledException())).Forget();
    bool laterFlowRan = false;
    [](CompletionSource<void> s, bool& ran) -> Task<void> {
        co_await s;
        ran = true;
    }(source, laterFlowRan).Forget();

    // Three flows wait on this source. The first fails and the second cancels, and neither may
    // keep the third from running. Only the failure is logged.
    source.TrySetResult();
    EXPECT_TRUE(laterFlowRan);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("lost"), std::string::npos);

    // Failing before the first suspension; failing after its handle was
    // dropped without Forget().
    []() -> Task<void> { throw std::runtime_error("sync"); co_return; }().Forget();
    CompletionSource<void> later;
    { Task<void> dropped = Throwing(later, std::make_exception_ptr(std::runtime_error("dropped"))); }
    // The task handle is already gone here, but the flow still runs on, and its error is logged as
    // if it had been forgotten.
    later.TrySetResult();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[1].find("sync"), std::string::npos);
    EXPECT_NE(logged[2].find("dropped"), std::string::npos);
}

TEST_F(TaskTest, ForgottenErrorsAreDroppedWithoutAHook) {
    TaskErrorLog::SetHook({});
    // The co_return is never reached; it is there to make the lambda a coroutine, so that the
    // throw ends up in the task and not in the caller.
    EXPECT_NO_THROW([]() -> Task<void> { throw std::runtime_error("quiet"); co_return; }().Forget());
}

TEST_F(TaskTest, CompletionSourceFirstCompletionWins) {
    struct Case {
        const char* name;
        // Returns whether the call completed the source, which must be true for the first
        // completion only.
        std::function<bool(CompletionSource<int>&)> complete;
        TaskStatus status;
    };
    const Case cases[] = {
        {"result", [](auto& s) { return s.TrySetResult(7); }, TaskStatus::Succeeded},
        {"error", [](auto& s) { return s.TrySetException(std::make_exception_ptr(std::runtime_error("e"))); },
         TaskStatus::Faulted},
        {"cancel", [](auto& s) { return s.TrySetCanceled(); }, TaskStatus::Canceled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompletionSource<int> source;
        Task<int> first = source.Task();
        // Two tasks of one source must both see the same outcome, whichever way it ends.
        Task<int> second = source.Task();
        EXPECT_TRUE(c.complete(source));
        // Later attempts return false and change nothing, so the 1 here must not replace the 7 of
        // the first row.
        EXPECT_FALSE(source.TrySetResult(1));
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_EQ(source.Status(), c.status);
        EXPECT_EQ(first.Status(), c.status);
        EXPECT_EQ(second.Status(), c.status);
        if (c.status == TaskStatus::Succeeded) {
            EXPECT_EQ(second.Result(), 7);
        } else if (c.status == TaskStatus::Canceled) {
            EXPECT_THROW(first.Result(), OperationCanceledException);
        } else {
            EXPECT_THROW(first.Result(), std::runtime_error);
        }
        // Awaiting a completed source does not suspend.
        EXPECT_TRUE(source.Task().IsCompleted());
    }
}

TEST_F(TaskTest, WhenAllGivesResultsInTaskOrderAfterTheLastCompletes) {
    CompletionSource<int> a, b, c;
    Task<std::vector<int>> all = WhenAll(a.Task(), b.Task(), c.Task());
    // Completed in the order c, a, b, yet the results come out as 1, 2, 3: the place in the list
    // is set by the argument order.
    c.TrySetResult(3);
    a.TrySetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    b.TrySetResult(2);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    // With no tasks there is nothing to wait for, so it has already succeeded.
    EXPECT_EQ(WhenAll(std::vector<Task<void>>{}).Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, WhenAllEndsAtTheFirstError) {
    CompletionSource<void> a, b;
    Task<void> all = WhenAll(a.Task(), b.Task());
    // Cancellation ends the whole at once, while a is still pending; a's later completion must
    // neither change the result nor be logged.
    b.TrySetCanceled();
    EXPECT_EQ(all.Status(), TaskStatus::Canceled);
    a.TrySetResult();  // the rest ends on its own
    EXPECT_TRUE(logged.empty());
}

TEST_F(TaskTest, WhenAnyGivesTheWinner) {
    CompletionSource<std::string> a, b;
    Task<std::pair<std::size_t, std::string>> any = WhenAny(a.Task(), b.Task());
    EXPECT_FALSE(any.IsCompleted());
    b.TrySetResult("b");
    // Comes too late: the winner stays index 1 with its value.
    a.TrySetResult("a");
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result().first, 1u);
    EXPECT_EQ(any.Result().second, "b");

    CompletionSource<void> x, y;
    // Tasks without a value give only the winner's index.
    Task<std::size_t> index = WhenAny(x.Task(), y.Task());
    // The first to finish wins even if it fails, and then its error is the result.
    x.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_THROW(index.Result(), std::runtime_error);
    y.TrySetResult();

    // No task could ever win an empty race, so this is an error and not an endless wait.
    EXPECT_THROW(WhenAny(std::vector<Task<void>>{}).Result(), std::invalid_argument);
    EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace engine
