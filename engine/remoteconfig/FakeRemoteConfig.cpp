/*
 * Keeps the callback of each fetch in a queue and ends the fetches oldest first, when the test
 * calls AnswerNext or FailNext. Both go through Finish, which takes the callback off the queue at
 * once but posts the rest to the main loop, so config() and source() keep their old values until
 * the posted task runs.
 */
#include "engine/remoteconfig/FakeRemoteConfig.h"

#include <utility>

#include "engine/core/MainLoop.h"

namespace engine {

// config_ is set before source_, so source_ judges the checked object: an array passed in becomes
// {} and gives Empty.
FakeRemoteConfig::FakeRemoteConfig(nlohmann::json config)
    : config_(config.is_object() ? std::move(config) : nlohmann::json::object()),
      source_(config_.empty() ? RemoteConfigSource::Empty : RemoteConfigSource::Cache) {}

void FakeRemoteConfig::Fetch(const RemoteConfigAttributes& attributes, FetchCompleted onCompleted) {
    fetches_.push_back(attributes);
    open_.push_back(std::move(onCompleted));
}

void FakeRemoteConfig::AnswerNext(nlohmann::json config) {
    if (!config.is_object()) {
        FailNext(RemoteConfigFetchStatus::Rejected);
        return;
    }
    Finish(RemoteConfigFetchStatus::Updated, std::move(config));
}

void FakeRemoteConfig::FailNext(RemoteConfigFetchStatus status) { Finish(status, {}); }

void FakeRemoteConfig::Finish(RemoteConfigFetchStatus status, nlohmann::json config) {
    // With no open fetch the answer is dropped and nothing is posted.
    if (open_.empty()) return;
    FetchCompleted onCompleted = std::move(open_.front());
    open_.erase(open_.begin());
    // A fake destroyed before the frame reports nothing, as the desktop service does.
    MainLoop::Post([this, alive = std::weak_ptr<int>(lifetime_), status, config = std::move(config),
                    onCompleted = std::move(onCompleted)]() mutable {
        if (alive.expired()) return;
        if (status == RemoteConfigFetchStatus::Updated) {
            config_ = std::move(config);
            source_ = RemoteConfigSource::Remote;
        }
        if (onCompleted) onCompleted(status);
    });
}

}  // namespace engine
