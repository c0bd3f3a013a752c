#pragma once
// The remote-configuration service: one JSON object of settings the game
// takes at run time, fetched for an environment with the app's attributes.
// Every fetch reports its end exactly once, on the main loop, whatever
// happened to the request; the configuration only ever changes to a
// document that passed the checks (RemoteConfigDocument). Used from the
// main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// What the app tells the service about itself with a fetch.
struct RemoteConfigAttributes {
    std::string locale;  // the advert region's code, may be empty
};

enum class RemoteConfigFetchStatus : std::uint8_t {
    Updated,   // a new configuration arrived and is now the current one
    Failed,    // no answer, an answer other than 200, or an address not allowed
    Rejected,  // an answer that is not an acceptable document
    TimedOut,  // no answer within the fetch's time limit
};

// Where the current configuration came from.
enum class RemoteConfigSource : std::uint8_t { Empty, Default, Cache, Remote };

class IRemoteConfigService {
public:
    using FetchCompleted = std::function<void(RemoteConfigFetchStatus)>;

    virtual ~IRemoteConfigService() = default;

    virtual void SetEnvironmentId(std::string environmentId) = 0;
    virtual const std::string& environmentId() const = 0;

    // Starts a fetch. onCompleted (may be empty) runs once on the main loop
    // when it ends, after the configuration was replaced on success; it does
    // not run when the service is destroyed first.
    virtual void Fetch(const RemoteConfigAttributes& attributes, FetchCompleted onCompleted) = 0;

    // Always an object.
    virtual const nlohmann::json& config() const = 0;
    virtual RemoteConfigSource source() const = 0;
};

}  // namespace engine
