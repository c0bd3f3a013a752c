/*
 * Looks up a replacement by the shown sprite's name and puts it on the image. The early returns
 * all come before the first change, so a failed lookup leaves the image as it was.
 */
#include "game/core/SpriteReload.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"

namespace LocalApplication {

void SpriteReload::Reload(engine::Image* image) {
    if (!image) return;
    // A copy: putting the new sprite on drops the image's hold on the old.
    const std::shared_ptr<engine::Sprite> old = image->sprite();
    if (!old || old->name().empty()) return;
    std::shared_ptr<engine::Sprite> localized = ResourceManager::GetLocalizedSprite(old->name());
    if (!localized) return;
    const engine::Vector2 oldPixels(old->rect().width, old->rect().height);
    engine::RectTransform* rt = image->rectTransform();
    // Compared before the swap, with a tolerance of 0.00001 pixel: an image of 120×80 showing a
    // 120×80 sprite counts as sprite-sized.
    const bool atSpriteSize = rt && (rt->sizeDelta() - oldPixels).sqrMagnitude() < 1e-10f;
    localized->SetName(old->name());
    image->SetSprite(std::move(localized));
    if (atSpriteSize) image->SetNativeSize();
}

}  // namespace LocalApplication
