#pragma once
// One house advert built into the game: a picture from the game-data bundle
// and the address a tap opens. The picture is always at hand.
#include <memory>
#include <string>

#include "game/menu/adverts/IAdData.h"

namespace LocalApplication {

class LocalAdData final : public IAdData {
public:
    LocalAdData(std::shared_ptr<engine::Texture2D> texture, std::string link);

    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }
    const std::string& link() const { return link_; }

    const std::string& linkUrl() const override { return link_; }
    bool isLoaded() const override { return true; }
    // The picture at once, cancelled or not.
    engine::Task<std::shared_ptr<engine::Texture2D>> GetTextureAsync(engine::CancellationToken cancelToken = {}) override;

private:
    std::shared_ptr<engine::Texture2D> texture_;
    std::string link_;
};

}  // namespace LocalApplication
