#include "tools/timeserver/TimeServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/device/DeviceClock.h"

namespace tools {

struct TimeServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::string prefix;
    std::string host = "127.0.0.1";
    int port = -1;
    std::atomic<int> requests{0};
};

TimeServer::TimeServer(std::string prefix, Responder responder) : impl_(std::make_unique<Impl>()) {
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    impl_->prefix = prefix;
    if (!responder) responder = CurrentTime;
    impl_->server.Get(prefix + "timestr", [this, responder](const httplib::Request&, httplib::Response& response) {
        ++impl_->requests;
        const Answer answer = responder();
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    });
}

TimeServer::~TimeServer() { Stop(); }

int TimeServer::Start(const std::string& host, int port) {
    impl_->host = host;
    if (port == 0) {
        impl_->port = impl_->server.bind_to_any_port(host);
    } else {
        impl_->port = impl_->server.bind_to_port(host, port) ? port : -1;
    }
    if (impl_->port < 0) return -1;
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Stop only reaches a server whose loop has begun.
    for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return impl_->port;
}

bool TimeServer::Listen(const std::string& host, int port) {
    impl_->host = host;
    impl_->port = port;
    return impl_->server.listen(host, port);
}

void TimeServer::Stop() {
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string TimeServer::BaseUrl() const {
    return "http://" + impl_->host + ":" + std::to_string(impl_->port) + impl_->prefix;
}

int TimeServer::requestCount() const { return impl_->requests; }

TimeServer::Answer TimeServer::CurrentTime() { return {200, engine::DeviceClock::UtcNow().ToString(TimeFormat)}; }

}  // namespace tools
