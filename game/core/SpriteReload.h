#pragma once
// Swaps an image's sprite for the current language's picture of the same
// name, after the player changed the language. The new sprite keeps the old
// name, so it can be swapped again at the next change; an image shown at its
// sprite's own size follows the new sprite's size, while one sized by its
// screen keeps that size.
namespace engine {
class Image;
}

namespace LocalApplication {

class SpriteReload {
public:
    // Nothing for no image, no sprite, a sprite without a name, or a name
    // the language's atlas does not hold.
    static void Reload(engine::Image* image);
};

}  // namespace LocalApplication
