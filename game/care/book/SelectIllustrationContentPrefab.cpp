/*
 * Assembles the object tree of one picture-book cell and registers the function that does so as a
 * template. Create adds the SelectIllustrationContent component early, then stores each image,
 * label and button in its fields as they are made; the component fills them later from its entry.
 * Child order matters, since later siblings are drawn over earlier ones.
 */
#include "game/care/book/SelectIllustrationContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/care/book/SelectIllustrationContent.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {

engine::GameObject* SelectIllustrationContentPrefab::Create(engine::Transform* parent) {
    // The list sizes the cell; this is only its design size.
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta({256.0f, 285.0f});

    auto* frame = cell->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(kFrameSprite));
    // Slicing keeps the frame's borders undistorted when the list gives the cell another size.
    frame->SetType(engine::Image::Type::Sliced);

    auto* content = cell->gameObject()->AddComponent<SelectIllustrationContent>();

    // The icons stand above the name, stacked so that the part icons draw
    // one over the other.
    engine::RectTransform* icons = UiPrefabParts::Stretched("Icons", cell, {10.0f, 60.0f}, {-10.0f, -10.0f});
    // The order of iconImages is also the drawing order, and ShowIcons fills it from index 0. A
    // single icon therefore uses Icon0, while part icons stack upwards from it.
    for (int i = 0; i < kIconImages; ++i) {
        engine::RectTransform* rt =
            UiPrefabParts::Placed("Icon" + std::to_string(i), icons, {0.5f, 0.5f}, SelectIllustrationContent::CharaIconSize);
        auto* icon = rt->gameObject()->AddComponent<engine::Image>();
        // Icons, photo and new mark take no raycasts, so a tap on them reaches the frame, which is
        // the button's target graphic.
        icon->SetRaycastTarget(false);
        icon->SetPreserveAspect(true);
        content->iconImages.emplace_back(icon);
    }

    // The photo is a child of the icon area and fills it. It starts inactive until ShowChara finds
    // a favourite photo.
    engine::RectTransform* photoRect = UiPrefabParts::Stretched("Photo", icons);
    auto* photo = photoRect->gameObject()->AddComponent<engine::Image>();
    photo->SetRaycastTarget(false);
    photo->SetPreserveAspect(true);
    photoRect->gameObject()->SetActive(false);
    content->photoImage = photo;

    // At the design width of 256 the 236 wide label leaves 10 on either side. Its offset of 10 and
    // height of 50 add up to 60, the lower inset of the icon area, so the two meet without
    // overlapping.
    engine::RectTransform* nameRect = UiPrefabParts::Placed("Name", cell, {0.5f, 0.0f}, {236.0f, 50.0f});
    nameRect->SetAnchoredPosition({0.0f, 10.0f});
    auto* name = nameRect->gameObject()->AddComponent<LocalizationText>();
    UiPrefabParts::StyleText(name, kFontSize, engine::TextAnchor::MiddleCenter);
    // Long names shrink to fit, from kFontSize down to 12 at the smallest.
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMinSize(12);
    name->SetResizeTextMaxSize(kFontSize);
    content->text = name;

    engine::RectTransform* newRect = UiPrefabParts::Placed("New", cell, {1.0f, 1.0f}, {72.0f, 72.0f});
    newRect->SetAnchoredPosition({-6.0f, -6.0f});
    auto* mark = newRect->gameObject()->AddComponent<engine::Image>();
    mark->SetSprite(ResourceManager::GetSprite(kNewSprite));
    mark->SetRaycastTarget(false);
    // Hidden until the component has an entry that the save data reports as new.
    newRect->gameObject()->SetActive(false);
    content->newImage = mark;

    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    // The click handler holds a Ref to the component and tests it before calling ShowDetail.
    const engine::Ref<SelectIllustrationContent> target = content;
    button->onClick().Add([target] {
        if (SelectIllustrationContent* c = target.get()) c->ShowDetail();
    });
    content->button = button;
    return cell->gameObject();
}

void SelectIllustrationContentPrefab::Register() {
    engine::TemplateRegistry::Register(kName, &SelectIllustrationContentPrefab::Create);
}

}  // namespace LocalApplication
