// Request headers and uploads of bytes with a content type.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {
namespace {

// Answers every POST and PUT with what it received, as "method|type|agent|extra|body".
class EchoServer {
public:
    EchoServer() {
        // A header that was not sent reads as an empty string, which is why the GET case expects
        // nothing between its first two bars.
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + "|" + request.get_header_value("Content-Type") + "|" +
                                     request.get_header_value("User-Agent") + "|" +
                                     request.get_header_value("X-Extra") + "|" + request.body,
                                 "text/plain");
        };
        server_.Post("/echo", echo);
        server_.Put("/echo", echo);
        server_.Get("/echo", echo);
        // Binding happens before the thread starts, so the system has already chosen a free port
        // and Url() is complete once the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Stopping ends the listening call and lets the join return. Without the join, destroying a
    // thread that is still joinable would terminate the program.
    ~EchoServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/echo"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

// A failed request is recorded with its error text, and the body is returned all the same. EXPECT
// is needed here, since ASSERT cannot be used in a function that returns a value.
std::string Finish(WebRequest& request) {
    request.Send();
    for (int i = 0; i < 5000 && !request.isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(request.result(), WebRequestResult::Success) << request.error();
    return request.text();
}

TEST(WebRequestUploadTest, SendsBytesWithTheirTypeAndTheHeadersSet) {
    EchoServer server;
    // The zero byte and 0xff at the end show that the body is sent by length, as raw bytes:
    // treated as a C string it would stop after the closing brace.
    const std::vector<std::uint8_t> body{'{', '"', 'a', '"', ':', '1', '}', 0, 0xff};
    const std::string sent(body.begin(), body.end());
    struct Case {
        std::unique_ptr<WebRequest> request;
        std::string echo;
    };
    Case cases[] = {
        {WebRequest::Post(server.Url(), body, "application/json"), "POST|application/json|Stagio_test|x|" + sent},
        {WebRequest::Put(server.Url(), body, "application/octet-stream"),
         "PUT|application/octet-stream|Stagio_test|x|" + sent},
        {WebRequest::Get(server.Url()), "GET||Stagio_test|x|"},
    };
    for (auto& c : cases) {
        EXPECT_TRUE(c.request->SetRequestHeader("User-Agent", "Stagio_test"));
        EXPECT_TRUE(c.request->SetRequestHeader("X-Extra", "first"));
        EXPECT_TRUE(c.request->SetRequestHeader("x-extra", "x"));  // same name: replaced
        EXPECT_EQ(Finish(*c.request), c.echo);
    }
}

TEST(WebRequestUploadTest, RefusesHeadersThatCouldSmuggleAnotherOne) {
    // This request is never sent, so nothing needs to listen at the address.
    auto request = WebRequest::Get("http://127.0.0.1:1/");
    struct Case {
        std::string name;
        std::string value;
        bool taken;
    };
    // A line break inside a value would end the header and start another, so CR and LF are
    // refused, as is a zero byte. Empty values, tabs and non-ASCII bytes are accepted. The
    // explicit length 3 keeps the zero byte in the string, which would otherwise be just "a".
    const Case cases[] = {
        {"X-Key", "abc+/=", true},
        {"X-Key", "", true},
        {"X-Key", "caf\xc3\xa9 \t tab", true},
        {"X-Key", "a\r\nX-Evil: 1", false},
        {"X-Key", "a\nb", false},
        {"X-Key", std::string("a\0b", 3), false},
        {"X Key", "a", false},
        {"X-Key:", "a", false},
        {"", "a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(request->SetRequestHeader(c.name, c.value), c.taken) << c.name;
}

}  // namespace
}  // namespace engine
