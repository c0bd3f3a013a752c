/*
 * Builds the money display from code: a root rectangle in the parent's upper left corner, two
 * framed amounts inside it, and a MoneyFrames component holding both texts. Create makes the whole
 * tree, calling Frame once for each amount. Register files Create under kName in the template
 * registry; Install does that too and fills the MenuServices hook, which instantiates by the same
 * name, so the template must be registered before the hook is called.
 */
#include "game/menu/MoneyFramesPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/garden/services/MenuServices.h"
#include "game/menu/MoneyFrames.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

namespace {

// Canvas units: one frame's size, the gap between the two frames and the
// margin from the screen's upper left corner.
constexpr engine::Vector2 kFrameSize{240.0f, 64.0f};
constexpr float kGap = 16.0f;
constexpr float kMargin = 24.0f;
// The petal picture takes the frame's left end; the amount fills the rest.
constexpr float kIconWidth = 64.0f;
constexpr float kTextInset = 16.0f;
constexpr int kFontSize = 34;

engine::Text* Frame(const char* name, const char* sprite, engine::RectTransform* root, float x) {
    // Anchors and pivot all sit at the parent's upper left, so x counts rightwards from the root's
    // left edge.
    engine::RectTransform* frame = UiPrefabParts::Rect(name, root);
    frame->SetAnchorMin({0.0f, 1.0f});
    frame->SetAnchorMax({0.0f, 1.0f});
    frame->SetPivot({0.0f, 1.0f});
    frame->SetSizeDelta(kFrameSize);
    frame->SetAnchoredPosition({x, 0.0f});
    auto* image = frame->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    // Sliced drawing keeps the sprite's borders unstretched when it is drawn at the frame's size.
    image->SetType(engine::Image::Type::Sliced);
    image->SetRaycastTarget(false);

    engine::RectTransform* textRect =
        UiPrefabParts::Stretched("Amount", frame, {kIconWidth, 0.0f}, {kTextInset, 0.0f});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(text, kFontSize, engine::TextAnchor::MiddleRight);
    // An amount too wide for its rectangle runs past the edge instead of wrapping onto a second
    // line.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetText("0");
    return text;
}

}  // namespace

engine::GameObject* MoneyFramesPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    root->SetAnchorMin({0.0f, 1.0f});
    root->SetAnchorMax({0.0f, 1.0f});
    root->SetPivot({0.0f, 1.0f});
    // Two frames and one gap: 2 * 240 + 16 = 496 wide, 64 high.
    root->SetSizeDelta({2.0f * kFrameSize.x + kGap, kFrameSize.y});
    // The y axis points up, so the margin below the top edge is negative.
    root->SetAnchoredPosition({kMargin, -kMargin});

    auto* frames = root->gameObject()->AddComponent<MoneyFrames>();
    frames->money1 = Frame("Silver", "money_frame_silver", root, 0.0f);
    // The gold frame starts after the silver one and the gap, at 240 + 16 = 256.
    frames->money2 = Frame("Gold", "money_frame_gold", root, kFrameSize.x + kGap);
    return root->gameObject();
}

void MoneyFramesPrefab::Register() { engine::TemplateRegistry::Register(kName, &MoneyFramesPrefab::Create); }

void MoneyFramesPrefab::Install() {
    Register();
    MenuServices::createMoneyFrames = [](engine::GameObject* parent) { return Util::Instantiate(kName, parent); };
}

}  // namespace LocalApplication
