#pragma once
// A remote-configuration service for tests: a fetch stays open until the
// test answers it, and its completion then runs on the main loop at the next
// frame, as the desktop service's does.
#include <memory>
#include <string>
#include <vector>

#include "engine/remoteconfig/IRemoteConfigService.h"

namespace engine {

class FakeRemoteConfig final : public IRemoteConfigService {
public:
    explicit FakeRemoteConfig(nlohmann::json config = nlohmann::json::object());

    void SetEnvironmentId(std::string environmentId) override { environmentId_ = std::move(environmentId); }
    const std::string& environmentId() const override { return environmentId_; }
    void Fetch(const RemoteConfigAttributes& attributes, FetchCompleted onCompleted) override;
    const nlohmann::json& config() const override { return config_; }
    RemoteConfigSource source() const override { return source_; }

    // The attributes of every fetch so far, the first first.
    const std::vector<RemoteConfigAttributes>& fetches() const { return fetches_; }
    std::size_t OpenFetchCount() const { return open_.size(); }
    // Ends the oldest open fetch with a new configuration (Updated; an
    // argument that is not an object counts as Rejected and changes nothing).
    void AnswerNext(nlohmann::json config);
    // Ends the oldest open fetch without a change.
    void FailNext(RemoteConfigFetchStatus status = RemoteConfigFetchStatus::Failed);

private:
    void Finish(RemoteConfigFetchStatus status, nlohmann::json config);

    std::string environmentId_;
    nlohmann::json config_;
    RemoteConfigSource source_;
    std::vector<RemoteConfigAttributes> fetches_;
    std::vector<FetchCompleted> open_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace engine
