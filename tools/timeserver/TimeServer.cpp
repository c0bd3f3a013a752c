/*
 * Registers one GET route in the constructor, before Start or Listen can run; its handler counts
 * the request and sends back what the responder returns.
 */
#include "tools/timeserver/TimeServer.h"

#include <httplib.h>

#include <atomic>

#include "engine/device/DeviceClock.h"
#include "tools/httpserver/ServerThread.h"

namespace tools {

struct TimeServer::Impl {
    httplib::Server server;
    // Built from server, so it must be declared after it.
    ServerThread loop{server};
    std::string prefix;
    std::atomic<int> requests{0};
};

TimeServer::TimeServer(std::string prefix, Responder responder) : impl_(std::make_unique<Impl>()) {
    // "/app" becomes "/app/" and an empty prefix "/", giving /app/timestr or /timestr.
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    impl_->prefix = prefix;
    if (!responder) responder = CurrentTime;
    impl_->server.Get(prefix + "timestr", [this, responder](const httplib::Request&, httplib::Response& response) {
        // Counted before the responder runs, so one that throws still counts.
        ++impl_->requests;
        const Answer answer = responder();
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    });
}

// The handler captures this, so serving has to end before impl_ is destroyed.
TimeServer::~TimeServer() { Stop(); }

int TimeServer::Start(const std::string& host, int port) { return impl_->loop.Start(host, port); }

bool TimeServer::Listen(const std::string& host, int port) { return impl_->loop.Listen(host, port); }

void TimeServer::Stop() { impl_->loop.Stop(); }

std::string TimeServer::BaseUrl() const { return impl_->loop.BaseUrl(impl_->prefix); }

int TimeServer::requestCount() const { return impl_->requests; }

TimeServer::Answer TimeServer::CurrentTime() { return {200, engine::DeviceClock::UtcNow().ToString(TimeFormat)}; }

}  // namespace tools
