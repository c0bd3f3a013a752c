/*
 * Pairs a row of images with sprites by index, hiding an image that has no sprite and resizing the
 * others to fit the box.
 */
#include "game/care/book/FittedIcons.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UtilSize.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication::FittedIcons {

void Fill(const std::vector<engine::Ref<engine::Image>>& images,
          const std::vector<std::shared_ptr<engine::Sprite>>& sprites, engine::Vector2 box) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i].get();
        if (!image) continue;
        // Running past the end of the list counts as a null sprite. With four images and sprites
        // {a, null, c}, images 0 and 2 show while 1 and 3 are hidden.
        const std::shared_ptr<engine::Sprite> sprite = i < sprites.size() ? sprites[i] : nullptr;
        image->gameObject()->SetActive(sprite != nullptr);
        if (!sprite) continue;
        image->SetSprite(sprite);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(image->transform()))
            rt->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), box));
    }
}

}  // namespace LocalApplication::FittedIcons
