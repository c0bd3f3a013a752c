/*
 * Passes both picture questions on to the configuration, with the picture's address as the key.
 * The owner is held by plain pointer, so an entry must not be used after it.
 */
#include "game/menu/adverts/RemoteAdData.h"

#include <utility>

#include "game/menu/adverts/AdRemoteConfig.h"

namespace LocalApplication {

RemoteAdData::RemoteAdData(AdRemoteConfig& owner, std::string textureUrl, std::string linkUrl)
    : owner_(&owner), textureUrl_(std::move(textureUrl)), linkUrl_(std::move(linkUrl)) {}

bool RemoteAdData::isLoaded() const { return owner_->IsLoadedTexture(textureUrl_); }

engine::Task<std::shared_ptr<engine::Texture2D>> RemoteAdData::GetTextureAsync(engine::CancellationToken cancelToken) {
    return owner_->GetTextureAsync(textureUrl_, std::move(cancelToken));
}

}  // namespace LocalApplication
