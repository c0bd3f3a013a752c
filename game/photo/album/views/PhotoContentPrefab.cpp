/*
 * Builds one album cell in code and returns its root object. The root carries the frame image, the
 * PhotoContent component and the button, while the thumbnail, pin, label plate and corner marks
 * hang under it as children. Each part the component works with is stored in one of its fields as
 * soon as it is made. The label plate and the three marks start inactive, so a fresh cell shows
 * only its frame, thumbnail and pin until other code switches them on. A click on the button ends
 * in the component's Select.
 */
#include "game/photo/album/views/PhotoContentPrefab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/photo/album/views/PhotoContent.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/RichOutline.h"

namespace LocalApplication {

namespace {

// Makes a decorative image child at a fixed place. It takes no raycasts, so it cannot catch a tap
// meant for the cell's button beneath it. The image is returned so that the caller can store it or
// hide its object.
engine::Image* Mark(const std::string& name, engine::RectTransform* parent, const char* sprite, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, parent, anchor, size);
    rt->SetAnchoredPosition(position);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

engine::GameObject* PhotoContentPrefab::Create(engine::Transform* parent) {
    // The grid sizes the cell; this is only its design size.
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta(kCellSize);

    auto* frame = cell->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(kFrameSprite));
    // Slicing keeps the sprite's border unstretched at whatever size the grid gives the cell.
    frame->SetType(engine::Image::Type::Sliced);

    auto* content = cell->gameObject()->AddComponent<PhotoContent>();

    // The thumbnail sits a little high, leaving room for the label plate.
    engine::RectTransform* thumbRect =
        UiPrefabParts::Placed("Thumbnail", cell, {0.5f, 0.5f}, {kThumbnailSide, kThumbnailSide});
    // With a centred pivot, the 170 square in the 230 high cell would leave 30 above and below;
    // raised by 12 it leaves 18 above and 42 below.
    thumbRect->SetAnchoredPosition({0.0f, 12.0f});
    auto* thumbnail = thumbRect->gameObject()->AddComponent<engine::Image>();
    thumbnail->SetRaycastTarget(false);
    content->thumbnailImage = thumbnail;

    content->pin = Mark("Pin", cell, kPinSprite, {0.5f, 1.0f}, {40.0f, 40.0f}, {0.0f, -8.0f});

    engine::Image* plate = Mark("LabelFrame", cell, kLabelSprite, {0.5f, 0.0f}, {216.0f, 46.0f}, {0.0f, 24.0f});
    engine::RectTransform* textRect = UiPrefabParts::Stretched("Text", plate->transform(), {22.0f, 5.0f}, {-14.0f, -5.0f});
    auto* text = textRect->gameObject()->AddComponent<LocalizationText>();
    UiPrefabParts::StyleText(text, kLabelFontSize, engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::white());
    // The label plates' own face, as on the view's plate and the viewer.
    text->SetFont(ResourceManager::GetBuiltinFont("Arial.ttf"));
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetResizeTextForBestFit(true);
    // A long name wraps onto a second line before it shrinks.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Best fit tries sizes from 18 down to 10; what still does not fit at 10 is cut off instead of
    // running outside the plate.
    text->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(kLabelFontSize);
    auto* outline = text->gameObject()->AddComponent<RichOutline>();
    outline->SetEffectColor(UiColors::textColor);
    // Thinner than the plates' 2: the cell's text is small.
    outline->SetEffectDistance({1.5f, -1.5f});
    // Hiding the plate hides its text too, as the text is its child.
    plate->gameObject()->SetActive(false);
    content->labelFrame = plate;
    content->labelText = text;

    engine::Image* best = Mark("BestShot", cell, kBestShotSprite, {0.0f, 1.0f}, {60.0f, 60.0f}, {34.0f, -34.0f});
    best->gameObject()->SetActive(false);
    content->bestShotIcon = best;

    engine::Image* mark = Mark("New", cell, kNewSprite, {1.0f, 1.0f}, {64.0f, 64.0f}, {-30.0f, -30.0f});
    mark->gameObject()->SetActive(false);
    content->newImage = mark;

    engine::Image* selecting =
        Mark("Selecting", cell, kSelectingSprite, {1.0f, 0.0f}, {56.0f, 56.0f}, {-32.0f, 60.0f});
    selecting->gameObject()->SetActive(false);
    content->selectingImage = selecting;

    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    // The handler holds a Ref and looks the component up at each click, so a click after it is
    // gone does nothing.
    const engine::Ref<PhotoContent> target = content;
    button->onClick().Add([target] {
        if (PhotoContent* c = target.get()) c->Select();
    });
    return cell->gameObject();
}

}  // namespace LocalApplication
