/*
 * Gathers picture, type and fill settings and applies them in Show once the base builder has made
 * the object. A lazy name is resolved before that, because the size it may give must be known when
 * the object is built. ApplySprite then sets the picture and its drawing type, and colour, touch
 * handling and language following come after it.
 */
#include "game/ui/builders/ImageBuilder.h"

#include "engine/ui/Selectable.h"
#include "game/core/PrefabId.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

ImageBuilder::ImageBuilder(Template prefab) { Init(std::move(prefab)); }

ImageBuilder::ImageBuilder(const std::string& path, bool lazy) {
    if (lazy) {
        SetSpriteLazy(path);
    } else {
        SetSprite(path);
    }
}

ImageBuilder::ImageBuilder(std::shared_ptr<engine::Sprite> s, bool isLocalizable) { SetSprite(std::move(s), isLocalizable); }

void ImageBuilder::SetSprite(const std::string& path) {
    BuilderSprite found = BuilderSprite::Find(path);
    SetSprite(std::move(found.sprite), found.localizable);
}

void ImageBuilder::SetSprite(std::shared_ptr<engine::Sprite> s, bool isLocalizable) {
    sprite = std::move(s);
    localizable = isLocalizable;
}

void ImageBuilder::SetSizeBySprite() {
    // Remembered only when a lazy name is already stored; a sprite held now also gives its size at
    // once.
    if (spritePath) willResizeBySprite = true;
    if (sprite) SetSize(BuilderSprite::PixelSize(*sprite));
}

void ImageBuilder::SetSizeBySprite(engine::Vector2 box) { SetSize(BuilderSprite::SizeInBox(sprite.get(), box)); }

void ImageBuilder::SetFill(engine::Image::FillMethod method, int origin, bool clockWise) {
    imageType = engine::Image::Type::Filled;
    fillMethod = method;
    fillOrigin = origin;
    fillClockWise = clockWise;
}

void ImageBuilder::ApplySprite(engine::Image* image) {
    // Without a sprite the template's sprite, type and fill stay.
    if (!sprite) return;
    // The wrap mode belongs to the texture, not the sprite, so other sprites on the same texture
    // get it too. Tiling needs it for the picture to repeat.
    if (imageType == engine::Image::Type::Tiled && sprite->texture()) {
        sprite->texture()->SetWrapMode(engine::TextureWrapMode::Repeat);
    }
    image->SetSprite(sprite);
    // Only Simple is changed: a bordered picture set to Tiled or Filled keeps that type. The
    // switch to Sliced is stored in the builder, so a later Show starts from Sliced even with a
    // borderless sprite.
    if (BuilderSprite::HasBorder(sprite.get())) {
        if (disableCenter) image->SetFillCenter(false);
        // A framed picture stretched whole would smear its frame.
        if (imageType == engine::Image::Type::Simple) imageType = engine::Image::Type::Sliced;
    }
    if (imageType == engine::Image::Type::Filled) {
        image->SetFillMethod(fillMethod);
        image->SetFillOrigin(fillOrigin);
        image->SetFillClockwise(fillClockWise);
    }
    image->SetType(imageType);
}

engine::GameObject* ImageBuilder::Show() {
    if (!UseTemplateOr(PrefabId::DefaultImage)) return nullptr;
    if (spritePath) {
        // Replaces a sprite set directly, even when the name is not found; the template's own
        // picture then shows.
        SetSprite(*spritePath);
        if (willResizeBySprite) SetSizeBySprite();
    }
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    if (auto* image = made->GetComponent<engine::Image>()) {
        ApplySprite(image);
        ApplyColor(image);
        if (nonRaycastTarget) image->SetRaycastTarget(false);
        if (localizable) made->AddComponent<ImageLocalizer>()->SetImage(image);
    }
    // The press then stops at the image, so the input module never turns
    // it into a click of a clickable parent.
    if (hasEventTrigger && !made->GetComponent<engine::Selectable>()) {
        // Added only where the object has no selectable yet, and without a transition, so pressing
        // the image does not change its look.
        made->AddComponent<engine::Selectable>()->SetTransition(engine::Selectable::Transition::None);
    }
    return made;
}

}  // namespace LocalApplication
