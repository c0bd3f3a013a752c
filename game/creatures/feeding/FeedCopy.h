#pragma once
// The icon that follows the finger while a feed or a dish is dragged: drawn
// above the window, anchored at the lower left, letting touches through to
// the dishes below it.
#include <memory>

#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace LocalApplication::FeedCopy {

engine::RectTransform* Create(const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 size);

// Puts the copy under touch 0, in canvas units from the safe area's corner.
void Follow(engine::RectTransform* copy);

}  // namespace LocalApplication::FeedCopy
