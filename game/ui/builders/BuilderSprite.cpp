/*
 * Two steps are shared here: finding a picture by name, and working out the size it gives an
 * element; every function works from its arguments alone and keeps no state.
 */
#include "game/ui/builders/BuilderSprite.h"

#include <algorithm>
#include <limits>

#include "engine/core/Vector4.h"
#include "game/core/ResourceManager.h"

namespace LocalApplication {

BuilderSprite BuilderSprite::Find(const std::string& name) {
    if (auto localized = ResourceManager::GetLocalizedSprite(name)) return {std::move(localized), true};
    return {ResourceManager::GetNormalSprite(name), false};
}

bool BuilderSprite::HasBorder(const engine::Sprite* sprite) {
    return sprite && !(sprite->border() == engine::Vector4::zero());
}

engine::Vector2 BuilderSprite::PixelSize(const engine::Sprite& sprite) {
    return {sprite.rect().width, sprite.rect().height};
}

engine::Vector2 BuilderSprite::FitInto(engine::Vector2 size, engine::Vector2 box) {
    // The larger ratio wins, so neither side leaves the box: 200x100 in a 100x100 box gives max(2,
    // 1) = 2 and 100x50, while 50x25 gives 0.5 and grows to 100x50.
    const float factor = std::max(size.x / box.x, size.y / box.y);
    // A degenerate box or picture has no fit; the box is the best guess.
    if (!(factor > 0.0f) || factor == std::numeric_limits<float>::infinity()) return box;
    return {size.x / factor, size.y / factor};
}

engine::Vector2 BuilderSprite::SizeInBox(const engine::Sprite* sprite, engine::Vector2 box) {
    return sprite ? FitInto(PixelSize(*sprite), box) : box;
}

}  // namespace LocalApplication
