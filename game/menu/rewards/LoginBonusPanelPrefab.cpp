/*
 * Builds the daily login card in code and registers the builder as a template, so that
 * ShowMainBonusAsync can instantiate it by name. Create nests a panel, the card picture, the day
 * slots with their numbers and the close button. It leaves the slots and the button on the
 * LoginBonusPanel component, from where they are passed to ShowAsync.
 */
#include "game/menu/rewards/LoginBonusPanelPrefab.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/rewards/LoginBonusPanel.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

// The card picture draws the seven day frames at the slots' positions.
constexpr const char* kCardSprite = "login_bonus_card";
constexpr engine::Vector2 kSlotSize{96.0f, 96.0f};
// Four days on the upper row, three below, the card's centre between them.
constexpr engine::Vector2 kSlotPositions[LoginBonusPanelPrefab::kSlotCount] = {
    {-210.0f, 170.0f}, {-70.0f, 170.0f}, {70.0f, 170.0f}, {210.0f, 170.0f},
    {-140.0f, -10.0f}, {0.0f, -10.0f},   {140.0f, -10.0f},
};
// Measured from the slot's centre. A slot reaches 48 units each way, so the number sits just
// inside its upper left corner; for day 1 that is (-254, 214).
constexpr engine::Vector2 kDayNumberPos{-44.0f, 44.0f};
constexpr int kDayNumberFontSize = 24;
constexpr engine::Color kDayNumberColor{1.0f, 0.55f, 0.2f, 1.0f};
constexpr engine::Vector2 kButtonPos{0.0f, 50.0f};

}  // namespace

engine::GameObject* LoginBonusPanelPrefab::Create(engine::Transform* parent) {
    PanelBuilder pb;
    pb.SetParent(parent);
    engine::GameObject* content = pb.Show();
    if (!content) return nullptr;
    // Show gives the inner content, while the tag, the name and the component belong on the root,
    // which is the object returned and later destroyed.
    engine::GameObject* root = PanelBuilder::PanelRoot(content);
    // Not a "UiPanel": the back key must not drop a card before its stamp.
    root->SetTag(engine::GameObject::kUntagged);
    root->SetName(kName);

    ImageBuilder card;
    card.SetSprite(kCardSprite);
    card.SetSizeBySprite();
    card.SetParent(content);
    card.NonRaycastTarget(true);
    engine::GameObject* cardObject = card.Show();
    if (!cardObject) return root;

    auto* panel = root->AddComponent<LoginBonusPanel>();
    // Slots must be added in day order, because ShowAsync reads index i as day i + 1.
    for (int i = 0; i < kSlotCount; ++i) {
        ImageBuilder slot;
        slot.SetSize(kSlotSize);
        slot.SetPosition(kSlotPositions[i]);
        slot.NonRaycastTarget(true);
        slot.SetParent(cardObject);
        slot.SetName("Day" + std::to_string(i + 1));
        panel->iconImages.emplace_back(slot.Show<engine::Image>());

        // The day's number is a plain figure, the same in every language.
        TextBuilder number;
        number.SetText(TextBuilder::MakeText(std::to_string(i + 1), false));
        number.SetFontSize(kDayNumberFontSize);
        number.SetColor(kDayNumberColor);
        number.SetOutline(OutlineType::RichOutline, engine::Color::white(), 2.0f);
        number.SetAlignment(engine::TextAnchor::MiddleCenter);
        number.SetSize(40.0f, 40.0f);
        number.SetPosition(kSlotPositions[i] + kDayNumberPos);
        // Parented to the card rather than the slot, so the number stays visible when a day
        // without an icon hides its slot.
        number.SetParent(cardObject);
        number.Show();
    }

    ButtonBuilder check;
    check.SetImage("check");
    check.SetSizeBySprite();
    check.SetAnchor(0.5f, 0.0f);
    // The pivot is on the button's lower edge, so it stands 50 units above the card's bottom edge,
    // inside the picture.
    check.SetPivot(0.5f, 0.0f);
    check.SetPosition(kButtonPos);
    check.NoSound();
    check.SetParent(cardObject);
    check.SetName("CloseButton");
    panel->button = check.Show<engine::Button>();
    return root;
}

// Has to run before the daily card is first instantiated under this name.
void LoginBonusPanelPrefab::Register() { engine::TemplateRegistry::Register(kName, &LoginBonusPanelPrefab::Create); }

}  // namespace LocalApplication
