#include <gtest/gtest.h>

#include <string>

#include "engine/core/PendingWork.h"
#include "engine/net/LoopbackAddress.h"
#include "engine/net/WebRequest.h"
#include "SlowAnswer.h"
#include "tools/timeserver/TimeServer.h"

namespace engine {
namespace {

TEST(LoopbackWaitTest, OnlyThisMachinesHostsAreLoopback) {
    struct Case {
        const char* url;
        bool loopback;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/app/timestr", true},
        {"http://localhost/app/", true},
        {"HTTP://LocalHost:3000", true},
        {"http://[::1]:9000/timestr", true},
        {"http://user@127.0.0.1/", true},
        {"https://pomelin.example/app/", false},
        {"http://127.0.0.1.example/", false},
        {"http://localhost.example:80/", false},
        {"http://example.test/?next=http://127.0.0.1/", false},
        {"http://127.0.0.1@example.test/", false},
        {"127.0.0.1", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsLoopbackUrl(c.url), c.loopback) << c.url;
}

// However slow the local server, the answer is in by the time the pending
// work is idle, as a headless run checks between two frames.
TEST(LoopbackWaitTest, ALoopbackAnswerIsInOnceThePendingWorkIsIdle) {
    tools::TimeServer slow("/app/", testing_support::SlowAnswer());
    ASSERT_GT(slow.Start(), 0);
    auto request = WebRequest::Get(slow.BaseUrl() + "timestr");
    request->Send();
    ASSERT_TRUE(PendingWork::WaitIdle(10.0));
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "late");

    // An aborted local request also ends its pending work.
    auto aborted = WebRequest::Get(slow.BaseUrl() + "timestr");
    aborted->Send();
    aborted->Abort();
    EXPECT_TRUE(PendingWork::WaitIdle(10.0));
    EXPECT_TRUE(aborted->isDone());
}

}  // namespace
}  // namespace engine
