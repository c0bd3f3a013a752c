/*
 * Builds the row template in code and connects its parts to the AlbumSelectContent that fills them
 * on binding. The creature plate and the label plate occupy the same row and only one is meant to
 * show at a time, while name, count and marks are shared by both. Child order is part of the
 * contract: AlbumSelectContent finds the icon images by position, not by name. The button sits on
 * the row itself and forwards its click to Select.
 */
#include "game/photo/album/rows/AlbumSelectContentPrefab.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {

namespace {

// Distances from the row's left edge. In a 480 wide row, with 140 kept free on the right for the
// count, a creature's name gets 200 units and a label's 260.
constexpr float kNameLeft = 140.0f;
constexpr float kLabelNameLeft = 80.0f;
constexpr float kCountWidth = 110.0f;

// Only the two plates are created with raycast on; decorations leave it off so that they do not
// catch a touch meant for the row.
engine::Image* AddImage(engine::RectTransform* rt, const char* sprite, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    image->SetRaycastTarget(raycast);
    return image;
}

// Best fit lets a long text shrink from size down to 12 before it no longer fits its box.
LocalizationText* AddText(engine::RectTransform* rt, int size, engine::TextAnchor anchor) {
    auto* text = rt->gameObject()->AddComponent<LocalizationText>();
    UiPrefabParts::StyleText(text, size, anchor);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(12);
    text->SetResizeTextMaxSize(size);
    return text;
}

}  // namespace

engine::GameObject* AlbumSelectContentPrefab::Create(engine::Transform* parent) {
    // The list sizes the row; this is only its design size.
    engine::RectTransform* row = UiPrefabParts::Rect(PrefabId::AlbumSelectContent, parent);
    row->SetSizeDelta({543.0f, 165.0f});
    auto* content = row->gameObject()->AddComponent<AlbumSelectContent>();

    // The creature plate; its first child holds the icons, stacked so that
    // the part icons draw one over the other.
    // The plates stretch with the row: the album choice windows make their
    // rows narrower than the scene's list.
    engine::RectTransform* charaRect = UiPrefabParts::Stretched("CharaBack", row, {1.5f, 12.5f}, {1.5f, 32.5f});
    engine::Image* charaBack = AddImage(charaRect, kCharaSprite, true);
    // This has to stay the first child of the plate: ShowChara takes child 0 as the icon holder,
    // so anything added before it would be searched for icons instead.
    engine::RectTransform* icons = UiPrefabParts::Placed("Icons", charaRect, {0.0f, 0.5f}, AlbumSelectContent::iconSize);
    icons->SetAnchoredPosition({40.0f, 0.0f});
    // The images start without a sprite and are filled by index on binding. Their number is the
    // limit on how many parts of a pattern can be shown.
    for (int i = 0; i < kIconImages; ++i) {
        engine::RectTransform* rt = UiPrefabParts::Placed("Icon" + std::to_string(i), icons, {0.5f, 0.5f},
                                                          AlbumSelectContent::iconSize);
        auto* icon = rt->gameObject()->AddComponent<engine::Image>();
        icon->SetRaycastTarget(false);
    }
    // Added after the icons so that the frame lies over them.
    engine::RectTransform* charaFrame = UiPrefabParts::Stretched("Frame", charaRect);
    AddImage(charaFrame, kCharaFrameSprite, false);
    content->charaBack = charaBack;

    engine::RectTransform* labelRect = UiPrefabParts::Stretched("LabelBack", row, {21.5f, 17.5f}, {1.5f, 37.5f});
    engine::Image* labelBack = AddImage(labelRect, kLabelSprite, true);
    AddImage(UiPrefabParts::Stretched("Frame", labelRect), kLabelFrameSprite, false);
    engine::RectTransform* ribbon = UiPrefabParts::Placed("Ribbon", labelRect, {0.0f, 0.5f}, {70.0f, 70.0f});
    // With the pivot on its right edge, the ribbon ends 40 units into the plate and begins 30
    // units left of it. The plate starts at 21.5, so the ribbon ends at 61.5 in the row, clear of
    // a label's name at 80.
    ribbon->SetPivot({1.0f, 0.5f});
    ribbon->SetAnchoredPosition({40.0f, 0.0f});
    AddImage(ribbon, kRibbonSprite, false);
    // The template starts in the creature state, matching the name offset and the button's target
    // set below; ShowLabel switches all three.
    labelRect->gameObject()->SetActive(false);
    content->labelBack = labelBack;

    // Between the icons and the count, whatever width the list gives rows.
    engine::RectTransform* nameRect =
        UiPrefabParts::Stretched("Name", row, {kNameLeft, 25.0f}, {kCountWidth + 30.0f, 45.0f});
    content->nameText = AddText(nameRect, kFontSize, engine::TextAnchor::MiddleLeft);
    content->charaNameLeft = kNameLeft;
    content->labelNameLeft = kLabelNameLeft;

    engine::RectTransform* countRect = UiPrefabParts::Placed("Count", row, {1.0f, 0.5f}, {kCountWidth, 60.0f});
    // Measured from the row's right edge, the centre lies at -75, so the 110 wide box covers 130
    // to 20 units from that edge. The name stops at 140, which leaves a gap of 10.
    countRect->SetAnchoredPosition({-kCountWidth / 2.0f - 20.0f, -10.0f});
    content->countText = AddText(countRect, kFontSize, engine::TextAnchor::MiddleCenter);

    // The new mark and the help mark use the same corner and offset. Both start hidden, so a row
    // shows neither until it is bound.
    engine::RectTransform* newRect = UiPrefabParts::Placed("New", row, {1.0f, 1.0f}, {72.0f, 72.0f});
    newRect->SetAnchoredPosition({-20.0f, -8.0f});
    AddImage(newRect, kNewSprite, false);
    newRect->gameObject()->SetActive(false);
    content->newIcon = newRect->gameObject()->GetComponent<engine::Image>();

    engine::RectTransform* helpRect = UiPrefabParts::Placed("Help", row, {1.0f, 1.0f}, {64.0f, 64.0f});
    helpRect->SetAnchoredPosition({-20.0f, -8.0f});
    AddImage(helpRect, kHelpSprite, false);
    helpRect->gameObject()->SetActive(false);
    content->helpIcon = helpRect->gameObject()->GetComponent<engine::Image>();

    auto* button = row->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(charaBack);
    // The click handler keeps a Ref to the component, so a click arriving after the row is
    // destroyed finds null and does nothing.
    const engine::Ref<AlbumSelectContent> target = content;
    button->onClick().Add([target] {
        if (AlbumSelectContent* c = target.get()) c->Select();
    });
    content->button = button;
    return row->gameObject();
}

// Hands over the function itself, so no row is built here. The id is the one ShowRows passes to
// GetPrefab.
void AlbumSelectContentPrefab::Register() {
    engine::TemplateRegistry::Register(PrefabId::AlbumSelectContent, &AlbumSelectContentPrefab::Create);
}

}  // namespace LocalApplication
