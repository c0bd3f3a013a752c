#pragma once
// Builds an image from a sprite of the game's atlases: icons, frames,
// window backgrounds, tabs, spotlight shapes. The sprite may be looked up
// only at Show (lazy), the image may follow language changes, be sliced,
// tiled or filled, ignore touches, or take presses itself so that a tap on
// it is no click of a clickable parent.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/builders/FillOrigin.h"
#include "game/ui/builders/GraphicBuilder.h"

namespace LocalApplication {

class ImageBuilder : public GraphicBuilder {
public:
    using UIBuilder::Show;

    std::shared_ptr<engine::Sprite> sprite;
    bool localizable = false;
    engine::Image::Type imageType = engine::Image::Type::Simple;
    bool hasEventTrigger = false;
    bool nonRaycastTarget = false;
    bool disableCenter = false;
    engine::Image::FillMethod fillMethod = engine::Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockWise = false;
    // Looked up at each Show.
    std::optional<std::string> spritePath;
    bool willResizeBySprite = false;

    explicit ImageBuilder(Template prefab = {});
    // lazy: only remember the name; else look the sprite up now.
    ImageBuilder(const std::string& spritePath, bool lazy);
    ImageBuilder(std::shared_ptr<engine::Sprite> sprite, bool localizable);

    // The current language's sprite of that name (localizable), else the
    // default atlas's; none when neither has it.
    void SetSprite(const std::string& path);
    void SetSprite(std::shared_ptr<engine::Sprite> s, bool isLocalizable);
    void SetSpriteLazy(const std::string& path) { spritePath = path; }
    // The sprite's pixel size; with a lazy name, the size of the sprite
    // found at Show.
    void SetSizeBySprite();
    // The sprite fitted into the box keeping its aspect; the box itself
    // without a sprite (also while only a lazy name is set).
    void SetSizeBySprite(float w, float h) { SetSizeBySprite(engine::Vector2(w, h)); }
    void SetSizeBySprite(engine::Vector2 box);
    void SetImageType(engine::Image::Type type) { imageType = type; }
    void SetSlicedType() { imageType = engine::Image::Type::Sliced; }
    void SetTiledType() { imageType = engine::Image::Type::Tiled; }
    // Filled, the method by the origin's kind (horizontal, vertical, radial
    // 90, 180 or 360); radial fills also take their direction.
    template <FillOrigin Origin>
    void SetFillMethod(Origin origin) {
        SetFill(FillMethodFor(origin), static_cast<int>(origin), fillClockWise);
    }
    template <FillOrigin Origin>
    void SetFillMethod(Origin origin, bool clockWise) {
        SetFill(FillMethodFor(origin), static_cast<int>(origin), clockWise);
    }
    void DisableCenter(bool disable) { disableCenter = disable; }
    void SetEventTrigger(bool set) { hasEventTrigger = set; }
    void NonRaycastTarget(bool nonTarget) { nonRaycastTarget = nonTarget; }

    // Null when the template "DefaultImage" is missing.
    engine::GameObject* Show() override;

private:
    void SetFill(engine::Image::FillMethod method, int origin, bool clockWise);
    void ApplySprite(engine::Image* image);
};

}  // namespace LocalApplication
