#pragma once
// Our stand-in for the mobile backend service: a small HTTP server over the
// embedded store's SQL layer, so that two installs on one machine can share
// records. It creates objects, updates the fields it is sent and finds by
// one field's value; it lists nothing. Every request must carry the
// application and client keys; bodies are capped at 8 MiB. Wire format:
// engine/backend/BackendWire.h.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tools {

class BackendServer {
public:
    struct Options {
        std::filesystem::path database;
        std::string applicationKey;
        std::string clientKey;
        // UTC ticks for the update dates; empty: the device clock.
        std::function<std::int64_t()> clock;
    };

    explicit BackendServer(Options options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // False when the database cannot be opened.
    bool isOpen() const;
    // Listens on host:port (port 0: any free port) on a thread of its own and
    // gives the port, or -1.
    int Start(const std::string& host = "127.0.0.1", int port = 0);
    // Blocks serving until Stop (for the command-line tool).
    bool Listen(const std::string& host, int port);
    void Stop();

    // The address for the "backend.url" setting.
    std::string BaseUrl() const;
    int requestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The keys the game uses unless its settings name others: the masked values
// of the transfer key asset in the source tree. Empty texts when the file
// cannot be read.
struct BackendKeys {
    std::string applicationKey;
    std::string clientKey;
};
BackendKeys ReadBackendKeys(const std::filesystem::path& keyAsset);
std::filesystem::path DefaultKeyAsset();

}  // namespace tools
