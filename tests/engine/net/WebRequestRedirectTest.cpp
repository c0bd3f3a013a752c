#include <httplib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/WebRequest.h"

namespace engine {
namespace {

// A loopback server whose "/go?to=X" answers 302 with Location X and whose
// "/target" answers "arrived".
class RedirectServer {
public:
    RedirectServer() {
        server_.Get("/go", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", request.get_param_value("to"));
        });
        server_.Get("/target", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("arrived", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RedirectServer() {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The same server under a name that is not one of the loopback names:
    // it stands for plain http elsewhere on the network, and would answer.
    std::string ElsewhereBase() const { return "http://127.1:" + std::to_string(port_); }
    std::string RedirectTo(const std::string& to) const {
        return Base() + "/go?to=" + httplib::detail::encode_query_param(to);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

TEST(WebRequestRedirectTest, PlainHttpHopsStayOnThisMachine) {
    RedirectServer server;
    struct Case {
        std::string to;
        WebRequestResult result;
        std::string body;
    };
    const Case cases[] = {
        {server.Base() + "/target", WebRequestResult::Success, "arrived"},
        {"/target", WebRequestResult::Success, "arrived"},
        {"http://localhost:1/target", WebRequestResult::ConnectionError, ""},  // allowed, nobody answers
        // Plain http elsewhere, or any other scheme, is refused before the hop.
        {server.ElsewhereBase() + "/target", WebRequestResult::ConnectionError, ""},
        {"http://example.invalid/target", WebRequestResult::ConnectionError, ""},
        {"HTTP://example.invalid/target", WebRequestResult::ConnectionError, ""},
        {"//example.invalid/target", WebRequestResult::ConnectionError, ""},
        {"ftp://127.0.0.1/target", WebRequestResult::ConnectionError, ""},
        {"file:///etc/passwd", WebRequestResult::ConnectionError, ""},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(server.RedirectTo(c.to));
        request->Send();
        for (int i = 0; i < 5000 && !request->isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(request->isDone()) << c.to;
        EXPECT_EQ(request->result(), c.result) << c.to;
        EXPECT_EQ(request->text(), c.body) << c.to;
        EXPECT_EQ(request->error().empty(), c.result == WebRequestResult::Success) << c.to;
    }
}

}  // namespace
}  // namespace engine
