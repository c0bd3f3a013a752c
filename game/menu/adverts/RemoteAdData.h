#pragma once
// An advert entry of the remote configuration: its picture comes from the
// configuration's picture cache, downloaded on first use.
#include <string>

#include "game/menu/adverts/IAdData.h"

namespace LocalApplication {

class AdRemoteConfig;

class RemoteAdData final : public IAdData {
public:
    // Both addresses are non-empty; the configuration outlives its entries.
    RemoteAdData(AdRemoteConfig& owner, std::string textureUrl, std::string linkUrl);

    const std::string& textureUrl() const { return textureUrl_; }
    const std::string& linkUrl() const override { return linkUrl_; }
    bool isLoaded() const override;
    engine::Task<std::shared_ptr<engine::Texture2D>> GetTextureAsync(engine::CancellationToken cancelToken = {}) override;

private:
    AdRemoteConfig* owner_;
    std::string textureUrl_;
    std::string linkUrl_;
};

}  // namespace LocalApplication
