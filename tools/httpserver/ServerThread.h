#pragma once
// Runs an HTTP server's listening loop: on a thread of its own for tests
// (any free port), or blocking for a command-line tool. The server must
// outlive this object; destroying it stops the loop.
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace tools {

class ServerThread {
public:
    explicit ServerThread(httplib::Server& server) : server_(server) {}
    ~ServerThread();
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    // Listens on host:port (port 0: any free port) on its own thread and
    // gives the port, or -1.
    int Start(const std::string& host, int port);
    // Blocks serving until Stop.
    bool Listen(const std::string& host, int port);
    void Stop();

    // "http://host:port" followed by path.
    std::string BaseUrl(std::string_view path) const;

private:
    httplib::Server& server_;
    std::thread thread_;
    std::string host_ = "127.0.0.1";
    int port_ = -1;
};

}  // namespace tools
