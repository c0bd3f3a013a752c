#include "game/ui/ImageLocalizer.h"

#include "game/core/ResourceManager.h"

namespace LocalApplication {

std::shared_ptr<engine::Sprite> ImageLocalizer::sprite() const { return target ? target->sprite() : nullptr; }

void ImageLocalizer::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (!target) return;
    target->SetSprite(std::move(sprite));
    Localize();
}

void ImageLocalizer::Localize() {
    if (!target || !target->sprite()) return;
    // The same name in the current language's atlas; a picture with no
    // language version stays as it is.
    if (auto localized = ResourceManager::GetLocalizedSprite(target->sprite()->name())) {
        target->SetSprite(std::move(localized));
    }
}

}  // namespace LocalApplication
