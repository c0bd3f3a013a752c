/*
 * Runs HTTP transfers against a TimeServer on this machine and checks how a WebRequest reports
 * them: success, an error status, no connection, an abort and a body over the cap. A request is
 * set up first, then sent, then polled by WaitDone, and its result and body are read after that.
 * With a receive handler, DispatchReceived has to follow, because it hands over the queued pieces.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"
#include "SlowAnswer.h"
#include "tools/timeserver/TimeServer.h"

namespace engine {
namespace {

// Gives up after 5000 sleeps of at least 1 ms each. A failing ASSERT returns from this helper
// only, so the calling test goes on and its own checks still run.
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
    // An error status still delivers its code and body. Where no answer arrives the code stays 0
    // and the body empty, and a file URL counts as a failed connection too.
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
    tools::TimeServer slow("/app/", testing_support::SlowAnswer());
    ASSERT_GT(slow.Start(), 0);
    auto request = WebRequest::Get(slow.BaseUrl() + "timestr");
    request->Send();
    // The answer takes about 300 ms, so the abort comes before it and the request must end as a
    // failed connection.
    request->Abort();
    WaitDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

// A body longer than the cap fails the request as it arrives, wherever it
// was going: nothing above the cap is kept, queued or written.
TEST(WebRequestTest, BodiesBeyondTheCapFailTheRequest) {
    const std::string body(100000, 'x');  // several pieces of the transport
    // The responder refers to body instead of copying it, which works because body is declared
    // first and so outlives the server.
    tools::TimeServer server("/app/", [&body] { return tools::TimeServer::Answer{200, body}; });
    ASSERT_GT(server.Start(), 0);
    testsupport::TempFolder folder;
    enum class Sink { Memory, Handler, File };
    // Indexed by the value of Sink, so the names must keep the order of the enumerators.
    const char* const sinkNames[] = {"memory", "handler", "file"};
    struct Case {
        Sink sink;
        std::size_t cap;
        bool succeeds;
    };
    // The cap is inclusive: 100000 bytes pass with a cap of 100000 and fail with 99999. A cap of
    // 30000 is passed partway through the body.
    const Case cases[] = {
        {Sink::Memory, body.size(), true},  {Sink::Memory, body.size() - 1, false},
        {Sink::Handler, body.size(), true}, {Sink::Handler, 30000, false},
        {Sink::File, body.size(), true},    {Sink::File, 30000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << sinkNames[static_cast<int>(c.sink)] << ", cap " << c.cap);
        const std::filesystem::path file = folder.Path() / "body";
        // The File rounds share one path, so a file left by the succeeding round would make the
        // failing one seem to have kept 100000 bytes.
        std::filesystem::remove(file);
        std::size_t handed = 0;
        auto request = WebRequest::Get(server.BaseUrl() + "timestr");
        if (c.sink == Sink::Handler) {
            request->SetReceiveHandler([&handed](std::span<const std::uint8_t> piece) {
                handed += piece.size();
                return true;
            });
        }
        if (c.sink == Sink::File) request->SetDownloadFile(file);
        request->SetMaxBodyBytes(c.cap);
        request->Send();
        // Nothing is taken from the queue until the transfer has ended, as
        // when the main loop stalls.
        WaitDone(*request);
        request->DispatchReceived();

        // A failed request keeps nothing, not even the part that fitted under the cap.
        const std::size_t expected = c.succeeds ? body.size() : 0;
        EXPECT_EQ(request->result(), c.succeeds ? WebRequestResult::Success : WebRequestResult::DataProcessingError);
        EXPECT_EQ(request->error().find("longer than " + std::to_string(c.cap) + " bytes") != std::string::npos,
                  !c.succeeds)
            << request->error();
        EXPECT_EQ(request->data().size(), c.sink == Sink::Memory ? expected : 0u);
        if (c.sink == Sink::Handler) {
            // The handler may have been given some pieces before the failure, but never more than
            // the cap.
            EXPECT_LE(handed, c.cap);
            EXPECT_EQ(handed == body.size(), c.succeeds);
        }
        if (c.sink == Sink::File) {
            // After a failure the file may be missing or empty; both count as 0 bytes.
            EXPECT_EQ(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0u, expected);
        }
    }
}

}  // namespace
}  // namespace engine
