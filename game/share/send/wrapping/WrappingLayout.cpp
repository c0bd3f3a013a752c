/*
 * Builds the wrapping panel's object tree in code: money display, picture, list window with tabs,
 * totals, the buttons and the preview figure. Build adds the Wrapping component first and then
 * fills its refs part by part, so a part that could not be made leaves its ref unset. Buttons and
 * tabs hold no logic of their own: each calls one method of the panel through a Ref and does
 * nothing once the panel is destroyed. The preview figure hangs under a parent of its own, outside
 * the panel's tree.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/menu/MoneyFramesPrefab.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/share/send/wrapping/Wrapping.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"

namespace LocalApplication {

namespace {

// Canvas units of the panel.
constexpr engine::Vector2 kPictureSize{600.0f, 450.0f};
// Measured down from the panel's top edge, so the picture covers 100 to 550.
constexpr float kPictureTop = -100.0f;
// The 100 and 450 repeat kPictureTop and the picture's height and have to change with them. The
// sum puts the list's top 660 below the panel's top, 110 under the picture.
constexpr float kListTop = -(100.0f + 450.0f + 110.0f);
constexpr float kListBottom = 170.0f;
constexpr float kSide = 20.0f;
constexpr float kTabX = 30.0f;
// The five tabs start at x = 30, 126, 222, 318 and 414.
constexpr float kTabStep = 96.0f;
// The first tab is built with this height and the others with kTabOffY, to match the toggle that
// is on at the start.
constexpr float kTabOnY = 80.0f;
constexpr float kTabOffY = 90.0f;
constexpr float kBarY = 80.0f;
constexpr engine::Vector2 kAnimButtonSize{96.0f, 96.0f};
constexpr engine::Vector2 kTotalFrameSize{200.0f, 64.0f};
// The wrapping figures are drawn in units of about a pixel: this holder
// brings a fitted parcel to some 3.6 world units across, and its lowest
// point rests near the foot of the scene's view.
constexpr float kPreviewHolderScale = 0.0413f;
constexpr float kPreviewFloor = -2.6f;

// The tabs in their order: the styles, then one per category.
constexpr const char* kTabLabels[] = {"スタイル", "ラッピング", "かざり1", "かざり2", "はいけい"};

// Fills its parent and lets touches through, so a layer laid over the picture blocks nothing
// beneath it.
engine::RawImage* Raw(const char* name, engine::RectTransform* parent) {
    engine::RectTransform* rt = UiPrefabParts::Stretched(name, parent);
    auto* raw = rt->gameObject()->AddComponent<engine::RawImage>();
    raw->SetRaycastTarget(false);
    return raw;
}

engine::Button* AnimButton(const char* name, const char* sprite, float x, engine::RectTransform* picture,
                           std::function<void()> action) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(sprite);
    button.SetSize(kAnimButtonSize);
    button.SetAnchor(0.0f, 0.0f);
    button.SetPivot(0.0f, 0.0f);
    button.SetPosition(x, 10.0f);
    // The button cannot be pressed at first, and nothing in this layout enables it.
    button.SetInteractable(false);
    button.SetAction(std::move(action));
    button.SetParent(picture);
    return button.Show<engine::Button>();
}

// Returns null when the frame could not be made. The total reads "0" until the panel writes the
// first sum.
engine::Text* Total(const char* name, const char* frameSprite, float x, engine::RectTransform* root) {
    ImageBuilder frame(frameSprite, false);
    frame.SetName(name);
    frame.SetSlicedType();
    frame.SetSize(kTotalFrameSize);
    frame.SetAnchor(0.5f, 0.0f);
    frame.SetPosition(x, kBarY);
    frame.NonRaycastTarget(true);
    frame.SetParent(root);
    engine::GameObject* made = frame.Show();
    if (!made) return nullptr;
    engine::RectTransform* textRect = UiPrefabParts::Stretched("Total", made->transform(), {60.0f, 0.0f}, {18.0f, 0.0f});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(text, 30, engine::TextAnchor::MiddleRight);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetText("0");
    return text;
}

// anchorX picks the end of the bar: 0 with a positive x measures from the left edge, 1 with a
// negative x from the right.
engine::Button* BarButton(const char* name, const char* sprite, float anchorX, float x, std::function<void()> action,
                          engine::RectTransform* root) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetAnchor(anchorX, 0.0f);
    button.SetPosition(x, kBarY);
    // The panel plays its own sounds.
    button.NoSound();
    button.SetAction(std::move(action));
    button.SetParent(root);
    return button.Show<engine::Button>();
}

// Makes one toggle per label, in the order of kTabLabels, and hands the toggles to the panel.
void BuildTabs(Wrapping* wrapping, engine::RectTransform* window) {
    TogglemenuBuilder tabs;
    tabs.SetName("Tabs");
    tabs.SetParent(window);
    tabs.SetSizeByParent();
    // ChangeCategory plays the page sound.
    tabs.NoSound();
    const engine::Ref<Wrapping> self(wrapping);
    for (int i = 0; i < static_cast<int>(std::size(kTabLabels)); ++i) {
        const bool first = i == 0;
        auto tab = std::make_shared<ImageBuilder>(first ? "tag_01" : "tag_02", false);
        tab->SetName("Tab" + std::to_string(i));
        tab->SetOrigin(engine::TextAnchor::UpperLeft);
        tab->SetPosition(kTabX + kTabStep * static_cast<float>(i), first ? kTabOnY : kTabOffY);
        tab->SetSizeBySprite();
        auto label = std::make_shared<TextBuilder>(kTabLabels[i], true);
        label->SetAnchor(0.5f, 1.0f);
        label->SetPivot(0.5f, 1.0f);
        label->SetSize(84.0f, 50.0f);
        label->SetPosition(0.0f, -16.0f);
        label->SetFontSize(16);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->ResizeForBestFit();
        tab->AddChild(label);
        // The new on/off state is not passed on. ChangeCategory gets just the toggle and has to
        // take from it whatever it needs.
        tabs.AppendToggle(tab, [self](bool, engine::Toggle* toggle) {
            if (Wrapping* panel = self.get()) panel->ChangeCategory(toggle);
        });
    }
    // The panel's toggles are collected after Show, so a tab handler that ran during Show would
    // not find them in the list yet.
    engine::GameObject* made = tabs.Show(0);
    if (!made) return;
    // Walking the children in order keeps the toggles in tab order; a child without a Toggle is
    // skipped and takes no index.
    for (int i = 0; i < made->transform()->childCount(); ++i) {
        if (auto* toggle = made->transform()->GetChild(i)->gameObject()->GetComponent<engine::Toggle>())
            wrapping->toggles.emplace_back(toggle);
    }
}

}  // namespace

namespace WrappingLayout {

// Without a parent nothing is made and the result is null. previewParent may be null; the preview
// then hangs under no parent and keeps its default layer.
Wrapping* Build(engine::RectTransform* parent, engine::Transform* previewParent) {
    if (!parent) return nullptr;
    engine::RectTransform* root = UiPrefabParts::Stretched("WrappingPanel", parent);
    auto* wrapping = root->gameObject()->AddComponent<Wrapping>();
    const engine::Ref<Wrapping> self(wrapping);

    if (engine::GameObject* money = MoneyFramesPrefab::Create(root)) {
        // Centred along the top, between the scene's back and history buttons.
        auto* rt = static_cast<engine::RectTransform*>(money->transform());
        // Anchor and pivot both sit at the top centre, so the offset of -24 is the gap between the
        // panel's top edge and the display.
        rt->SetAnchorMin({0.5f, 1.0f});
        rt->SetAnchorMax({0.5f, 1.0f});
        rt->SetPivot({0.5f, 1.0f});
        rt->SetAnchoredPosition({0.0f, -24.0f});
        wrapping->moneyFrame = money;
    }

    engine::RectTransform* picture = UiPrefabParts::Placed("Picture", root, {0.5f, 1.0f}, kPictureSize);
    picture->SetPivot({0.5f, 1.0f});
    picture->SetAnchoredPosition({0.0f, kPictureTop});
    // The background is made before the camera picture, and siblings are drawn in order, so the
    // parcel appears over its background. The two buttons come after both and lie on top.
    wrapping->background = Raw("Background", picture);
    wrapping->cameraImage = Raw("Camera", picture);
    wrapping->animPlayPauseButton = AnimButton("PlayButton", "share_anime_play", 10.0f, picture, [self] {
        if (Wrapping* panel = self.get()) panel->ChangeAnimEnabled();
    });
    // The play button covers x 10 to 106, so 20 + 96 = 116 leaves a gap of 10 between the two.
    wrapping->animResetButton = AnimButton("RewindButton", "icon_modosu", 20.0f + kAnimButtonSize.x, picture, [self] {
        if (Wrapping* panel = self.get()) panel->ResetAnim();
    });

    ImageBuilder frame("shop_waku", false);
    frame.SetName("ListWindow");
    frame.SetSlicedType();
    frame.SetParent(root);
    frame.SetAnchorMin(0.0f, 0.0f);
    frame.SetAnchorMax(1.0f, 1.0f);
    // The window is anchored to all four edges, so the list takes up what height is left: on a
    // panel 1400 high, 1400 - 660 - 170 = 570.
    frame.SetOffset(kSide, kListTop, -kSide, kListBottom);
    engine::GameObject* window = frame.Show();
    auto* windowRect = window ? dynamic_cast<engine::RectTransform*>(window->transform()) : nullptr;
    // Without a window there are no tabs and no list parent, but the totals, the bar buttons and
    // the preview are still built.
    if (windowRect) {
        wrapping->listParent = windowRect;
        BuildTabs(wrapping, windowRect);
    }

    // The totals are centred 220 apart and each is 200 wide, which leaves 20 between them.
    wrapping->silverText = Total("SilverTotal", "frame_silver", -110.0f, root);
    wrapping->goldText = Total("GoldTotal", "frame_gold", 110.0f, root);
    BarButton("RemoveAllButton", "icon_subetesimau", 0.0f, 90.0f, [self] {
        if (Wrapping* panel = self.get()) panel->CheckRecet();
    }, root);
    BarButton("NextButton", "icon_kettei", 1.0f, -90.0f, [self] {
        if (Wrapping* panel = self.get()) panel->CheckPrice();
    }, root);

    // The fixed scale sits on a holder of its own, so the figure's own position and scale stay
    // free for fitting the parcel without undoing it.
    engine::GameObject* holder = engine::GameObject::Create("WrappingPreviewHolder", previewParent);
    holder->transform()->SetLocalScale({kPreviewHolderScale, kPreviewHolderScale, 1.0f});
    engine::GameObject* figure = engine::GameObject::Create("WrappingPreview", holder->transform());
    // Both objects are put on the layer of the preview's parent, so that they are drawn together
    // with the rest of that scene.
    if (previewParent) {
        holder->SetLayer(previewParent->gameObject()->layer());
        figure->SetLayer(previewParent->gameObject()->layer());
    }
    wrapping->preview = figure->AddComponent<AnimeController>();
    wrapping->previewFloor = kPreviewFloor;
    // The figure starts inactive, so no empty preview is shown before the panel turns it on.
    figure->SetActive(false);
    return wrapping;
}

}  // namespace WrappingLayout

}  // namespace LocalApplication
