#pragma once
// The desktop remote-configuration service: a GET of the configured address
// through WebRequest on a worker thread of its own, bounded in time, with the
// answer checked there and handed back to the main loop. An accepted answer
// becomes the configuration and is kept in the cache file, which the next
// run starts from; before any answer the service holds the cache, else the
// bundled default, else an empty object.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/remoteconfig/IRemoteConfigService.h"

namespace engine {

class DesktopRemoteConfig final : public IRemoteConfigService {
public:
    static constexpr const char* kCacheFileName = "remoteconfig.json";
    static constexpr double kFetchTimeoutSeconds = 30.0;

    struct Options {
        std::string url;            // the service's address, without the query
        std::string environmentId;  // e.g. "production"
        std::filesystem::path cacheFile;    // Paths::PrivateFilesPath() / kCacheFileName in the app
        std::filesystem::path defaultFile;  // the bundled default; may be empty
        double fetchTimeoutSeconds = kFetchTimeoutSeconds;
    };

    explicit DesktopRemoteConfig(Options options);
    // Stops the fetches still running; their completions do not run.
    ~DesktopRemoteConfig() override;
    DesktopRemoteConfig(const DesktopRemoteConfig&) = delete;
    DesktopRemoteConfig& operator=(const DesktopRemoteConfig&) = delete;

    void SetEnvironmentId(std::string environmentId) override;
    const std::string& environmentId() const override { return environmentId_; }
    void Fetch(const RemoteConfigAttributes& attributes, FetchCompleted onCompleted) override;
    const nlohmann::json& config() const override;
    RemoteConfigSource source() const override;

    struct State;
    struct Fetches;

private:
    std::string url_;
    std::string environmentId_;
    double fetchTimeoutSeconds_;
    // Main-thread state the posted completions reach through a weak pointer.
    std::shared_ptr<State> state_;
    std::unique_ptr<Fetches> fetches_;
};

}  // namespace engine
