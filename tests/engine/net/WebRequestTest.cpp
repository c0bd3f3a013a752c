#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tools/timeserver/TimeServer.h"

namespace engine {
namespace {

void WaitDone(const WebRequest& request) {
    for (int i = 0; i < 5000 && !request.isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(request.isDone());
}

TEST(WebRequestTest, OutcomesOfAnswersAndOfNoAnswer) {
    tools::TimeServer ok("/app/", [] { return tools::TimeServer::Answer{200, "hello"}; });
    tools::TimeServer missing("/app/", [] { return tools::TimeServer::Answer{404, "not here"}; });
    ASSERT_GT(ok.Start(), 0);
    ASSERT_GT(missing.Start(), 0);
    struct Case {
        std::string url;
        WebRequestResult result;
        long code;
        std::string body;
    };
    const Case cases[] = {
        {ok.BaseUrl() + "timestr", WebRequestResult::Success, 200, "hello"},
        {missing.BaseUrl() + "timestr", WebRequestResult::ProtocolError, 404, "not here"},
        {"http://127.0.0.1:1/timestr", WebRequestResult::ConnectionError, 0, ""},
        {"file:///etc/passwd", WebRequestResult::ConnectionError, 0, ""},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->Send();
        WaitDone(*request);
        EXPECT_EQ(request->result(), c.result) << c.url;
        EXPECT_EQ(request->responseCode(), c.code) << c.url;
        EXPECT_EQ(request->text(), c.body) << c.url;
        EXPECT_EQ(request->error().empty(), c.result == WebRequestResult::Success) << c.url;
    }
}

TEST(WebRequestTest, DestroyingARunningRequestStopsIt) {
    tools::TimeServer slow("/app/", [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return tools::TimeServer::Answer{200, "late"};
    });
    ASSERT_GT(slow.Start(), 0);
    auto request = WebRequest::Get(slow.BaseUrl() + "timestr");
    request->Send();
    request->Abort();
    WaitDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

}  // namespace
}  // namespace engine
