/*
 * Hands the target picture to SpriteReload, also straight after a new sprite is set, so a sprite
 * given in one language is reloaded at once.
 */
#include "game/ui/ImageLocalizer.h"

#include "game/core/SpriteReload.h"

namespace LocalApplication {

std::shared_ptr<engine::Sprite> ImageLocalizer::sprite() const { return target ? target->sprite() : nullptr; }

void ImageLocalizer::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (!target) return;
    target->SetSprite(std::move(sprite));
    Localize();
}

void ImageLocalizer::Localize() { SpriteReload::Reload(target.get()); }

}  // namespace LocalApplication
