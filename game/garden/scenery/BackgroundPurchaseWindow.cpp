/*
 * Builds the purchase popup for one cell and carries out the payment. Open lays out the window
 * from the cell's row and gives the buttons callbacks that hold Refs to the cell and the panel,
 * since either may be gone by the time of a press. The silver callback goes straight to PaySilver,
 * while the gold one reaches PayGold through a yes/no dialog. Both payments keep one order: close
 * the panel, work out what would remain, then either refuse or store the new balance and call Buy
 * on the cell.
 */
#include "game/garden/scenery/BackgroundPurchaseWindow.h"

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "game/core/CompositeFormat.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/scenery/BackgroundContent.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

namespace {

constexpr float kWidth = 500.0f;
constexpr float kHeight = 600.0f;
constexpr float kTitleWidth = 300.0f;
constexpr float kTitleY = -50.0f;
constexpr float kIconY = 120.0f;
constexpr float kColumnY = -140.0f;
constexpr float kPriceY = -145.0f;
constexpr float kPriceWidth = 70.0f;

// Dereferences the instance directly, so the save manager must exist before the window is opened
// or a payment is made.
SaveDataManager& Saves() { return *SaveDataManager::Instance(); }

void ShowShortage(const char* text) {
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    dialog->Show();
}

// Accepts null because the callbacks pass panel.get(), which is null once the panel has been
// destroyed.
void Close(engine::GameObject* panel) {
    if (panel != nullptr) engine::Object::Destroy(panel);
}

void ShowImage(const std::string& sprite, float x, float y, engine::RectTransform* window) {
    ImageBuilder image(sprite, false);
    image.SetSizeBySprite();
    image.SetPosition(x, y);
    // The picture takes no raycasts, so it cannot swallow a press meant for a button it overlaps.
    image.NonRaycastTarget(true);
    image.SetParent(window);
    image.Show();
}

void ShowPrice(int price, float x, engine::RectTransform* window) {
    TextBuilder text(BackgroundContent::GetPriceString(price), false);
    text.SetColor(engine::Color::white());
    text.SetOutline(OutlineType::RichOutline, UiColors::textColor, 2.0f);
    text.SetAlignment(engine::TextAnchor::MiddleRight);
    // From x to just short of the buy button, which overlaps the frame's
    // right end; long prices shrink to fit.
    text.SetPivot(0.0f, 0.5f);
    // With the pivot on the left edge, x is where the text box starts: the gold price runs from
    // -165 to -95 and the silver price from 60 to 130. The right alignment puts the last digit at
    // the far end.
    text.SetSize(kPriceWidth, 40.0f);
    text.ResizeForBestFit();
    text.SetPosition(x, kPriceY);
    text.SetParent(window);
    text.Show();
}

engine::Selectable* ShowBuyButton(const char* name, float x, bool interactable, std::string sound,
                                  std::function<void()> action, engine::RectTransform* window) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage("icon_kau");
    button.SetSizeBySprite();
    button.SetPosition(x, kColumnY);
    button.SetInteractable(interactable);
    // An empty name leaves the builder's own sound setting untouched. The gold button uses this,
    // because its purchase sound belongs to the Yes button of the confirmation.
    if (!sound.empty()) button.SetSound(std::move(sound));
    button.SetAction(std::move(action));
    button.SetParent(window);
    return button.Show<engine::Selectable>();
}

}  // namespace

engine::RectTransform* BackgroundPurchaseWindow::Open(BackgroundContent& cell) {
    const IBackgroundOds* row = cell.key;
    if (row == nullptr) return nullptr;
    engine::RectTransform* window = UIUtil::OpenPopupWindow(kWidth, kHeight, true, false);
    if (window == nullptr) return nullptr;
    UIUtil::CreateWindowTitle(kTitleText, kTitleWidth, kTitleY, window);
    engine::Transform* content = window->parent();
    // This is the object that closing destroys: the panel root found from the window's parent, or
    // the window itself when it has no parent.
    const engine::Ref<engine::GameObject> panel =
        content != nullptr ? PanelBuilder::PanelRoot(content->gameObject()) : window->gameObject();

    // A cell without an icon sprite still gets a window; the frame below is then shown empty.
    if (std::shared_ptr<engine::Sprite> icon = cell.itemIconSprite()) {
        ImageBuilder image(std::move(icon), false);
        image.SetSizeBySprite();
        image.SetPosition(0.0f, kIconY);
        image.NonRaycastTarget(true);
        image.SetParent(window);
        image.Show();
    }
    ImageBuilder frame("window_layout_background", false);
    frame.SetSlicedType();
    // The frame is shown after the icon and at the same place, so its centre is left out to keep
    // the icon visible.
    frame.DisableCenter(true);
    // The same size as BackgroundContentPrefab::kSize, written out again here; the two need
    // changing together if the window is to match the list cell.
    frame.SetSize(166.0f, 180.0f);
    frame.SetPosition(0.0f, kIconY);
    frame.NonRaycastTarget(true);
    frame.SetParent(window);
    frame.Show();

    TextBuilder question(kQuestionText, true);
    question.AddTextArg(row->Name());
    question.SetColor(engine::Color::white());
    question.SetOutline(OutlineType::RichOutline, UiColors::textColor, 2.0f);
    question.SetAlignment(engine::TextAnchor::MiddleCenter);
    question.ResizeForPreffedSize();
    question.SetPosition(0.0f, -30.0f);
    question.SetParent(window);
    question.Show();

    const engine::Ref<BackgroundContent> self(&cell);
    // Offered only when the balance covers the price now; paying checks again.
    const long long goldAfter = static_cast<long long>(Saves().GetGold()) - row->Gold();
    ShowImage("frame_gold2", -145.0f, kColumnY, window);
    ShowPrice(row->Gold(), -165.0f, window);
    ShowBuyButton(kGoldButtonName, -35.0f, goldAfter >= 0 && row->Gold() >= 1, std::string(),
                  [self, panel] {
                      const BackgroundContent* target = self.get();
                      // The cell is looked up again at the press, and price and name come from the
                      // row it holds then, not from the one the window was opened with.
                      if (target == nullptr || target->key == nullptr) return;
                      auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
                      dialog->SetText(kGoldConfirmText, true);
                      const CompositeFormat::Argument args[] = {static_cast<long long>(target->key->Gold())};
                      // The order of the two arguments matters: the first fills {0} with the
                      // grouped price, such as 12,000 for 12000, and the second fills {1} with the
                      // name.
                      dialog->AddTextArg(CompositeFormat::Format("{0:N0}", args), false);
                      dialog->AddTextArg(target->key->Name());
                      dialog->SetSound(DialogBuilder::YES, std::string(SoundId::se05_buy));
                      dialog->SetButtonListener(DialogBuilder::YES, [self, panel] {
                          // Payment starts only from Yes. The cell is tested once more because it
                          // may have gone while the dialog was open; a panel that has gone is
                          // passed on as null.
                          if (BackgroundContent* buyer = self.get()) PayGold(*buyer, panel.get());
                      });
                      dialog->Show();
                  },
                  window);

    // The same rule as for gold, applied to the silver balance and price, so each button is
    // enabled or disabled independently of the other.
    const long long silverAfter = static_cast<long long>(Saves().GetSilver()) - row->Silver();
    ShowImage("frame_sliver2", 80.0f, kColumnY, window);
    ShowPrice(row->Silver(), 60.0f, window);
    ShowBuyButton(kSilverButtonName, 190.0f, silverAfter >= 0 && row->Silver() >= 1, std::string(SoundId::se05_buy),
                  [self, panel] {
                      if (BackgroundContent* buyer = self.get()) PaySilver(*buyer, panel.get());
                  },
                  window);

    ButtonBuilder close;
    close.SetName("CloseButton");
    close.SetImage(UIUtil::kCloseSprite);
    close.SetSizeBySprite();
    close.SetPivot(0.5f, 0.0f);
    close.SetAnchor(0.5f, 0.0f);
    close.SetPosition(0.0f, 30.0f);
    close.SetSound(std::string(SoundId::se04_cancel));
    close.SetAction([panel] { Close(panel.get()); });
    close.SetParent(window);
    close.Show();
    return window;
}

bool BackgroundPurchaseWindow::PayGold(BackgroundContent& cell, engine::GameObject* panel) {
    const IBackgroundOds* row = cell.key;
    if (row == nullptr) return false;
    // Closing precedes the balance test, so a refusal also removes the window and leaves just the
    // shortage dialog. A cell without a row has already returned above, with the window still
    // open.
    Close(panel);
    const long long balance = static_cast<long long>(Saves().GetGold()) - row->Gold();
    // A balance of 300 against a price of 300 leaves 0 and passes; 250 against 300 gives -50 and
    // is refused with the saved gold unchanged. A price below 1 is refused with the same message.
    if (row->Gold() < 1 || balance < 0) {
        ShowShortage(BackgroundContent::kGoldShortText);
        return false;
    }
    // The reduced balance is stored before Buy runs, so the purchase is already paid for when the
    // cell handles it.
    Saves().SetGold(balance, true);
    cell.Buy();
    return true;
}

// Mirrors PayGold step by step with the silver balance, price and message; a change to the order
// or the tests in one belongs in the other as well.
bool BackgroundPurchaseWindow::PaySilver(BackgroundContent& cell, engine::GameObject* panel) {
    const IBackgroundOds* row = cell.key;
    if (row == nullptr) return false;
    Close(panel);
    const long long balance = static_cast<long long>(Saves().GetSilver()) - row->Silver();
    if (row->Silver() < 1 || balance < 0) {
        ShowShortage(BackgroundContent::kSilverShortText);
        return false;
    }
    Saves().SetSilver(balance, true);
    cell.Buy();
    return true;
}

}  // namespace LocalApplication
