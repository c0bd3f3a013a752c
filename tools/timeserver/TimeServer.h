#pragma once
// A small HTTP server on the loopback interface that answers the "timestr"
// path below its prefix, on a thread of its own. By default the answer is
// the device's UTC time; tests give their own answer.
#include <functional>
#include <memory>
#include <string>

namespace tools {

class TimeServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };
    using Responder = std::function<Answer()>;

    static constexpr const char* TimeFormat = "yyyy-MM-ddTHH:mm:ss.fff";

    // prefix: the path the game's "appServer" setting ends in, e.g. "/app/".
    explicit TimeServer(std::string prefix = "/app/", Responder responder = {});
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    // Listens on host:port (port 0: any free port) and gives the port, or -1.
    int Start(const std::string& host = "127.0.0.1", int port = 0);
    // Blocks serving until Stop (for the command-line tool).
    bool Listen(const std::string& host, int port);
    void Stop();

    // The base address to put in the "appServer" setting.
    std::string BaseUrl() const;
    int requestCount() const;

    static Answer CurrentTime();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tools
