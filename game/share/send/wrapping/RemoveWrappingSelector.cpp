/*
 * Holds the shared no-wrapping entry, made on the first call and kept from then on, and asks
 * ResourceManager for its icon on each request.
 */
#include "game/share/send/wrapping/RemoveWrappingSelector.h"

#include "game/core/ResourceManager.h"

namespace LocalApplication {

const std::shared_ptr<const RemoveWrappingSelector>& RemoveWrappingSelector::Selector() {
    static const std::shared_ptr<const RemoveWrappingSelector> selector = std::make_shared<RemoveWrappingSelector>();
    return selector;
}

std::shared_ptr<engine::Sprite> RemoveWrappingSelector::ItemIcon() const { return ResourceManager::GetSprite(IconName); }

}  // namespace LocalApplication
