/*
 * Shows a hint over a full-screen panel and remembers whether the player wants to see it again.
 * OpenGuidancePopup builds the panel, the window, the message, the tick box and the close button.
 * The box and the panel's destroy watch share one bool: the box writes it, and the watch reads it
 * when the panel goes. Saving therefore needs no code in the ways of closing.
 */
#include "game/menu/dialogs/AppUtilGuidance.h"

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/core/RxUtil.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

constexpr const char* kNeverAgainText = "以後、表示しない";
constexpr const char* kBoxSprite = "toggle_box";
constexpr const char* kCloseSprite = "close_00";

}  // namespace

engine::RectTransform* OpenGuidancePopup(const std::string& text, int flagId) {
    PanelBuilder panel;
    panel.WillDestroyOnClick(true);
    engine::GameObject* content = panel.Show();
    if (!content) return nullptr;
    // Content goes inside the panel, but the root is what gets destroyed, watched and returned.
    engine::GameObject* root = PanelBuilder::PanelRoot(content);

    ImageBuilder frame(UIUtil::kPopupWindowSprite, false);
    frame.SetTiledType();
    frame.SetSize(550.0f, 350.0f);
    // Taps on the window stay there and do not close the hint.
    frame.SetEventTrigger(true);
    frame.SetParent(content);
    engine::GameObject* window = frame.Show();
    // If the frame cannot be made, the empty panel is still returned; a tap closes it, and no flag
    // is written.
    if (!window) return dynamic_cast<engine::RectTransform*>(root->transform());

    TextBuilder message(text, true);
    // With the pivot on its bottom edge, a longer message grows upwards and keeps clear of the box
    // and button below.
    message.SetPivot(0.5f, 0.0f);
    message.SetPosition(0.0f, 30.0f);
    message.SetAlignment(engine::TextAnchor::LowerCenter);
    message.SetColor(textColor);
    message.ResizeForPreffedSize();
    message.SetParent(window);
    message.Show();

    // Shared ownership is needed because the box and the destroy watch both use the value after
    // this function has returned.
    auto ticked = std::make_shared<bool>(false);
    ShowNeverAgainBox(window->transform(), ticked);

    const engine::Ref<engine::GameObject> panelRoot = root;
    ButtonBuilder close;
    close.SetImage(kCloseSprite);
    close.SetSizeBySprite();
    close.SetPivot(0.5f, 0.0f);
    close.SetAnchor(0.5f, 0.0f);
    close.SetPosition(0.0f, 30.0f);
    close.SetAction([panelRoot] {
        if (panelRoot) engine::Object::Destroy(panelRoot.get());
    });
    close.SetParent(window);
    close.Show();

    // The box counts however the panel goes; the watch is the panel's own,
    // so a scene change that takes the scene controller first still sees it.
    RxUtil::DoOnDestroy(
        root,
        [ticked, flagId] {
            // Only a ticked box writes. Closing without a tick leaves a flag that was set earlier
            // as it is.
            if (*ticked) SaveDataManager::Instance()->SetProgressFlag(flagId, true, true);
        },
        false);
    return dynamic_cast<engine::RectTransform*>(root->transform());
}

// The value is written only when the toggle reports a change, so the caller must give it its
// starting value.
void ShowNeverAgainBox(engine::Transform* window, const std::shared_ptr<bool>& ticked, const char* tickSprite) {
    ToggleBuilder toggle;
    toggle.SetImage(kBoxSprite);
    toggle.SetSize(50.0f, 50.0f);
    // On the 550 wide hint window a quarter across is 137.5 from the left edge, which leaves room
    // for the label on the right.
    toggle.SetAnchor(0.25f, 0.5f);
    toggle.SetPosition(0.0f, -30.0f);
    if (tickSprite) {
        auto tick = std::make_shared<ImageBuilder>(tickSprite, false);
        tick->SetSizeByParent();
        // The tick covers the whole box, so it must not take the taps meant for the box beneath
        // it.
        tick->NonRaycastTarget(true);
        toggle.SetTarget(tick);
    }
    toggle.SetAction([ticked](bool on) { *ticked = on; });

    // The label's whole width ticks the box too: the touch area is a child
    // of the toggle, so its clicks reach the toggle.
    auto area = std::make_shared<ImageBuilder>();
    // Fully transparent, yet still there to be touched. It starts at the box's right edge and is
    // 255 wide: the label's offset of 5 plus its width of 250.
    area->SetColor(engine::Color::clear());
    area->SetSize(255.0f, 40.0f);
    area->SetAnchor(1.0f, 0.5f);
    area->SetPivot(0.0f, 0.5f);
    toggle.AddChild(area);

    auto label = std::make_shared<TextBuilder>(kNeverAgainText, true);
    label->SetSize(250.0f, 40.0f);
    label->SetAnchor(1.0f, 0.5f);
    label->SetPivot(0.0f, 0.5f);
    label->SetPosition(5.0f, 0.0f);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetColor(textColor);
    // The label's size is fixed, so the text is fitted to it; a wider label would reach past the
    // touch area.
    label->ResizeForBestFit();
    toggle.AddChild(label);

    toggle.SetParent(window);
    toggle.Show(false);
}

}  // namespace LocalApplication::AppUtil
