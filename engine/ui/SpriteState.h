#pragma once
// The sprites a sprite-swap selectable shows in its states (none: the
// image's own sprite).
#include <memory>

namespace engine {

class Sprite;

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

}  // namespace engine
