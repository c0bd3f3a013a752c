#pragma once
// What the image, button and toggle builders share about their sprites:
// the lookup by name (the current language's atlas first, which marks the
// picture as one with language versions, then the default atlas), the
// border test that turns a simple image sliced, and sizing by a sprite.
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

namespace LocalApplication {

struct BuilderSprite {
    std::shared_ptr<engine::Sprite> sprite;
    // Found in the language atlas: the shown image follows language changes.
    bool localizable = false;

    // None for a name neither atlas has.
    static BuilderSprite Find(const std::string& name);
    // Any border value differs from zero (engine vector tolerance).
    static bool HasBorder(const engine::Sprite* sprite);
    // The sprite's rectangle in pixels.
    static engine::Vector2 PixelSize(const engine::Sprite& sprite);
    // size scaled by 1 / max(width / box width, height / box height): it
    // keeps its aspect and fills the box along one side, growing as well
    // as shrinking.
    static engine::Vector2 FitInto(engine::Vector2 size, engine::Vector2 box);
    // The sprite fitted into the box, or the box itself without a sprite.
    static engine::Vector2 SizeInBox(const engine::Sprite* sprite, engine::Vector2 box);
};

}  // namespace LocalApplication
