/*
 * Binds on the caller's thread and listens on another, so Start knows the port, or the failure,
 * before the loop runs.
 */
#include "tools/httpserver/ServerThread.h"

#include <httplib.h>

#include <chrono>

namespace tools {

ServerThread::~ServerThread() { Stop(); }

int ServerThread::Start(const std::string& host, int port) {
    host_ = host;
    if (port == 0) {
        port_ = server_.bind_to_any_port(host);
    } else {
        port_ = server_.bind_to_port(host, port) ? port : -1;
    }
    if (port_ < 0) return -1;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stop only reaches a server whose loop has begun.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

bool ServerThread::Listen(const std::string& host, int port) {
    host_ = host;
    port_ = port;
    return server_.listen(host, port);
}

void ServerThread::Stop() {
    server_.stop();
    // Destroying a std::thread that is still joinable ends the program. joinable() is false if
    // Start made no thread or Stop already joined it.
    if (thread_.joinable()) thread_.join();
}

std::string ServerThread::BaseUrl(std::string_view path) const {
    return "http://" + host_ + ":" + std::to_string(port_) + std::string(path);
}

}  // namespace tools
