/*
 * Shows the window that charges for the chosen wrapping in gold, silver or one ticket, and then
 * leads on to the choice of a name. Open builds the window and puts a WrappingPurchase on it,
 * whose buttons start the payments. Gold and ticket ask a question first, silver is paid at once.
 * Each payment tests owner, price and stock again, sets paid_ before it changes the save data, and
 * ends in Complete. Since paid_ is never reset here, one window charges at most once.
 */
#include "game/share/send/wrapping/WrappingPurchase.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/CultureInfo.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/WrappingOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/MoneyFramesPrefab.h"
#include "game/share/send/wrapping/Wrapping.h"
#include "game/share/send/wrapping/WrappingAssets.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/RawImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

namespace {

constexpr float kWidth = 580.0f;
constexpr float kHeight = 750.0f;
constexpr float kWindowY = -50.0f;
constexpr float kTitleWidth = 300.0f;
constexpr float kTitleY = -50.0f;
constexpr engine::Vector2 kPictureSize{300.0f, 225.0f};
constexpr float kPictureTop = -100.0f;
constexpr float kIconSize = 100.0f;
constexpr float kIconY = -30.0f;
// Icons are up to 100 wide, so a step of 120 leaves at least 20 between neighbours.
constexpr float kIconStep = 120.0f;
constexpr float kRowY = 245.0f;
constexpr float kFrameY = 250.0f;
constexpr float kTicketY = 145.0f;
constexpr float kPriceWidth = 70.0f;

// The instance is dereferenced without a test, so the save data manager has to exist before the
// window is opened.
SaveDataManager& Store() { return *SaveDataManager::Instance(); }

std::string Grouped(long long value) {
    return engine::CultureInfo::CurrentCulture().FormatNumber(static_cast<double>(value), 0);
}

// Positions count from the middle of the window's bottom edge. Call it before Show, since it only
// sets up the builder.
void AtBottom(UIBuilder& builder, float x, float y, engine::RectTransform* window) {
    builder.SetAnchor(0.5f, 0.0f);
    builder.SetPosition(x, y);
    builder.SetParent(window);
}

void ShowFrame(const char* sprite, float x, engine::RectTransform* window) {
    ImageBuilder image(sprite, false);
    image.SetSizeBySprite();
    image.NonRaycastTarget(true);
    AtBottom(image, x, kFrameY, window);
    image.Show();
}

// With the pivot on the left, x is the text's left edge while the digits line up on the right. The
// gold total at -165 with width 70 thus ends at -95. Larger sums shrink to fit.
void ShowTotal(int total, float x, engine::RectTransform* window) {
    TextBuilder text(Grouped(total), false);
    text.SetColor(engine::Color::white());
    text.SetOutline(OutlineType::RichOutline, UiColors::textColor, 2.0f);
    text.SetAlignment(engine::TextAnchor::MiddleRight);
    text.SetPivot(0.0f, 0.5f);
    text.SetSize(kPriceWidth, 40.0f);
    text.ResizeForBestFit();
    AtBottom(text, x, kRowY, window);
    text.Show();
}

engine::Selectable* ShowButton(const char* name, const char* sprite, float x, float y, bool usable, std::string sound,
                               std::function<void()> action, engine::RectTransform* window) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetInteractable(usable);
    // An empty name leaves the button the sound it has by default.
    if (!sound.empty()) button.SetSound(std::move(sound));
    button.SetAction(std::move(action));
    AtBottom(button, x, y, window);
    return button.Show<engine::Selectable>();
}

void ShowPicture(const Wrapping& wrapping, engine::RectTransform* window) {
    // The layers are shown in this order, so the camera's picture of the parcel comes to lie over
    // the background.
    std::vector<std::shared_ptr<engine::Texture>> layers{wrapping.BackgroundTexture()};
    if (const engine::RawImage* camera = wrapping.cameraImage.get()) layers.push_back(camera->texture());
    for (std::shared_ptr<engine::Texture>& layer : layers) {
        // Moving empties only the local vector; the panel's images keep their own shares of the
        // textures.
        RawImageBuilder image(std::move(layer), {});
        image.SetAnchor(0.5f, 1.0f);
        image.SetPivot(0.5f, 1.0f);
        image.SetSize(kPictureSize);
        image.SetPosition(0.0f, kPictureTop);
        image.SetParent(window);
        if (engine::GameObject* made = image.Show()) {
            if (auto* raw = made->GetComponent<engine::RawImage>()) raw->SetRaycastTarget(false);
        }
    }
}

// Shows the rows that cost something. Empty slots and free rows get no icon, and they leave no gap
// because the row is centred on what remains.
void ShowIcons(const Wrapping& wrapping, engine::RectTransform* window) {
    std::vector<const WrappingOds*> priced;
    for (const WrappingOds* row : wrapping.WrappingItems()) {
        if (row && (row->Gold() > 0 || row->Silver() > 0)) priced.push_back(row);
    }
    const float n = static_cast<float>(priced.size());
    for (std::size_t i = 0; i < priced.size(); ++i) {
        // Centres the row on x = 0. Three icons give (i - 1) * 120, so -120, 0 and 120; two give
        // -60 and 60; a single one stands at 0.
        const float x = (static_cast<float>(i) - (n * 0.5f - 0.5f)) * kIconStep;
        if (std::shared_ptr<engine::Sprite> sprite = WrappingAssets::ItemIcon(*priced[i])) {
            ImageBuilder icon(std::move(sprite), false);
            icon.SetSizeBySprite(kIconSize, kIconSize);
            icon.SetPosition(x, kIconY);
            icon.NonRaycastTarget(true);
            icon.SetParent(window);
            icon.Show();
        } else {
            // Without its icon a row shows its own paper.
            RawImageBuilder swatch(WrappingAssets::Texture(*priced[i]), {});
            swatch.SetSizeByTexture(kIconSize, kIconSize);
            swatch.SetPosition(x, kIconY);
            swatch.SetParent(window);
            if (engine::GameObject* made = swatch.Show()) {
                if (auto* raw = made->GetComponent<engine::RawImage>()) raw->SetRaycastTarget(false);
            }
        }
    }
}

// The player's money above the dimming panel, where the scene's display is.
void ShowMoney(const Wrapping& wrapping, engine::GameObject* panel) {
    const engine::GameObject* display = wrapping.moneyFrame.get();
    if (!display || !panel) return;
    engine::GameObject* copy = MoneyFramesPrefab::Create(panel->transform());
    if (!copy) return;
    auto* from = dynamic_cast<const engine::RectTransform*>(display->transform());
    auto* to = dynamic_cast<engine::RectTransform*>(copy->transform());
    // The pivot has to be copied before the position, because the position is that of the pivot:
    // with another pivot the copy would be shifted against the original.
    if (from && to) to->SetPivot(from->pivot());
    copy->transform()->SetPosition(display->transform()->position());
    copy->transform()->SetLocalScale(display->transform()->localScale());
}

}  // namespace

// The ticket is found by its item type, not by a fixed id. The result can be null, and then the
// ticket button is disabled and PayTicket refuses.
const ItemOds* WrappingPurchase::TicketRow() {
    return ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeWrappingTicket; });
}

engine::GameObject* WrappingPurchase::Open(Wrapping& wrapping) {
    engine::RectTransform* window = UIUtil::OpenPopupWindow(0.0f, kWindowY, kWidth, kHeight, true, true);
    if (!window) return nullptr;
    engine::Transform* content = window->parent();
    // This is the object that Complete destroys, so it should be the root of the whole popup and
    // not just the window inside it. The window stands in when it has no parent.
    engine::GameObject* panel = content ? PanelBuilder::PanelRoot(content->gameObject()) : window->gameObject();
    auto* purchase = window->gameObject()->AddComponent<WrappingPurchase>();
    // Both refs are set before any button exists, so a handler finds them filled.
    purchase->owner = &wrapping;
    purchase->panel = panel;
    ShowMoney(wrapping, panel);
    UIUtil::CreateWindowTitle(kTitleText, kTitleWidth, kTitleY, window);
    ShowPicture(wrapping, window);
    ShowIcons(wrapping, window);

    const engine::Ref<WrappingPurchase> self(purchase);
    // These sums serve the display and the state of the buttons. The pay methods read the prices
    // from the panel again.
    const long long gold = wrapping.gold();
    const long long silver = wrapping.silver();
    ShowFrame("frame_gold2", -145.0f, window);
    ShowTotal(static_cast<int>(gold), -165.0f, window);
    // No sound is given here because the button only opens a question; the buying sound belongs to
    // that dialog's yes button. The silver button pays directly and so plays it itself.
    purchase->goldButton = ShowButton(kGoldButtonName, "icon_kau", -35.0f, kRowY, Store().GetGold() >= gold,
                                      std::string(), [self] {
                                          if (self) self->AskGold();
                                      },
                                      window);
    ShowFrame("frame_sliver2", 80.0f, window);
    ShowTotal(static_cast<int>(silver), 60.0f, window);
    purchase->silverButton = ShowButton(kSilverButtonName, "icon_kau", 190.0f, kRowY, Store().GetSilver() >= silver,
                                        "se05_buy", [self] {
                                            if (self) self->PaySilver();
                                        },
                                        window);
    const ItemOds* ticket = TicketRow();
    // Usable only when the ticket's row exists and the player holds at least one.
    purchase->ticketButton = ShowButton(kTicketButtonName, "use_rpticket", 0.0f, kTicketY,
                                        ticket && Store().IsHaveItem(ticket->ItemId(), 1), std::string(), [self] {
                                            if (self) self->AskTicket();
                                        },
                                        window);
    return panel;
}

void WrappingPurchase::ShowShortage(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    dialog->Show();
}

// Takes nothing yet: it only puts the question, and the yes button leads to PayGold. Without an
// owner, or once paid, no dialog opens.
void WrappingPurchase::AskGold() {
    const Wrapping* wrapping = owner.get();
    if (!wrapping || paid_) return;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(kGoldQuestion, true);
    // The arguments are added in order, first the grouped price, then the name of the goods.
    dialog->AddTextArg(Grouped(wrapping->gold()), false);
    dialog->AddTextArg(kWrappingName, true);
    dialog->SetSound(DialogBuilder::YES, "se05_buy");
    // The question is a window of its own and may still be open when the purchase window is gone;
    // the answer then does nothing.
    const engine::Ref<WrappingPurchase> self(this);
    dialog->SetButtonListener(DialogBuilder::YES, [self] {
        if (self) self->PayGold();
    });
    dialog->Show();
}

// True only when the gold was taken. It repeats the tests of AskGold, since time passes between
// question and answer.
bool WrappingPurchase::PayGold() {
    const Wrapping* wrapping = owner.get();
    if (!wrapping || paid_) return false;
    const long long price = wrapping->gold();
    // Widened before the subtraction, so a shortage shows as a negative number: 300 gold against a
    // price of 320 gives -20, and nothing is taken.
    const long long balance = static_cast<long long>(Store().GetGold()) - price;
    // A price below 1 is turned down in the same way as a shortage, with the same message.
    if (price < 1 || balance < 0) {
        ShowShortage(kGoldShortText);
        return false;
    }
    // Set before the save data changes, so that another answer or tap arriving from here on is
    // refused.
    paid_ = true;
    Store().SetGold(balance, true);
    Complete();
    return true;
}

// Works like PayGold but is called straight from its button, with no question in between and no
// result to report.
void WrappingPurchase::PaySilver() {
    const Wrapping* wrapping = owner.get();
    if (!wrapping || paid_) return;
    const long long price = wrapping->silver();
    const long long balance = static_cast<long long>(Store().GetSilver()) - price;
    if (price < 1 || balance < 0) {
        ShowShortage(kSilverShortText);
        return;
    }
    paid_ = true;
    Store().SetSilver(balance, true);
    Complete();
}

void WrappingPurchase::AskTicket() {
    if (!owner || paid_) return;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(kTicketQuestion, true);
    const engine::Ref<WrappingPurchase> self(this);
    dialog->SetButtonListener(DialogBuilder::YES, [self] {
        if (self) self->PayTicket();
    });
    dialog->Show();
}

// The stock is looked up again, because the ticket could have been used up while the question was
// open. Unlike the money payments, a refusal here shows no message.
bool WrappingPurchase::PayTicket() {
    if (!owner || paid_) return false;
    const ItemOds* ticket = TicketRow();
    if (!ticket || !Store().IsHaveItem(ticket->ItemId(), 1)) return false;
    paid_ = true;
    // Takes one ticket, whatever the parcel's price in gold or silver.
    Store().AddItem(ticket, -1, true);
    Complete();
    return true;
}

// Runs once after a successful payment: closes the popup, then reports the purchase.
void WrappingPurchase::Complete() {
    // This component goes away together with the popup, so the dialog's callback needs its own
    // copy of the ref and must not capture this.
    const engine::Ref<Wrapping> wrapping = owner;
    if (engine::GameObject* window = panel.get()) engine::Object::Destroy(window);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(kBoughtText, true);
    // The name selection starts when the message is destroyed, not when it opens, so the player
    // has closed it first. A panel that is gone by then, or one without a handler, is skipped.
    dialog->SetOnDestroy([wrapping] {
        if (Wrapping* panel = wrapping.get(); panel && panel->onNameSelect) panel->onNameSelect();
    });
    dialog->Show();
}

}  // namespace LocalApplication
