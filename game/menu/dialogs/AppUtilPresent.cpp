/*
 * Runs the receipt of a gift creature as a chain of popup windows. CreatePresentWindow picks the
 * entry: the restore prompt when no receipts remain, the receipt window when the garden has room,
 * or a notice when it is full. The receipt window fixes the garden field and the price when it
 * opens and carries both through its button to Accept, which changes the save and reports the
 * field to the caller's action. A successful restore goes back through CreatePresentWindow, so the
 * garden is examined again before any receipt. Gold, remaining receipts and progress flags are
 * read from the shared save.
 */
#include "game/menu/dialogs/AppUtilPresent.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "game/core/GameConst.h"
#include "game/core/Localizable.h"
#include "game/core/ResourceManager.h"
#include "game/core/RtlString.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/RichTextEscape.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

using PresentPtr = std::shared_ptr<Save::PresentData>;

// Creature limit of a garden before the ExpandGarden progress flag is set; GardenHasRoom chooses
// between this and kExpandedGardenSize.
constexpr int kGardenSize = 4;
// Two placeholders are filled at different stages: "*" by a text replacement in OpenReceipt, then
// "{0}" by the text builder with the gift's name.
constexpr const char* kReceiveQuestion = "{0}を*で受け取り\n庭に植え替えますか?";
constexpr int kExpandedGardenSize = 9;

SaveDataManager* Store() { return SaveDataManager::Instance(); }

// The name as the player gave it: shaped for right-to-left scripts, with
// any markup in it shown as typed.
std::string ShownName(const Save::PresentData& present) {
    // A gift without a name gives an empty string. Escaping comes last, so it covers the text
    // exactly as it will be shown.
    return RichTextEscape::Escape(RtlString::CheckRtl(present.Name.value_or("")));
}

void PlaySe(std::string_view id) { SoundManager::Instance()->PlaySe(id); }

// An OK dialog; done runs when it goes, however it goes.
void ShowOk(const char* text, std::vector<std::string> args, std::function<void()> done) {
    // The text is a localization key, while the args go in unlocalized and fill {0}, {1} and so on
    // in the order of the vector. An empty done leaves the dialog without a destroy callback.
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    for (const std::string& arg : args) dialog->AddTextArg(arg, false);
    if (done) dialog->SetOnDestroy(std::move(done));
    dialog->Show();
}

// White with the dialog colour's outline, as every text of these windows.
void Outlined(TextBuilder& text) {
    text.SetColor(engine::Color::white());
    text.SetOutline(OutlineType::RichOutline, textColor, 2.0f);
}

// Climbs from the popup to its content object and asks PanelBuilder for the root above it. A null
// or parentless window gives null, which Close takes as nothing to do.
engine::GameObject* PanelOf(engine::RectTransform* window) {
    engine::Transform* content = window ? window->parent() : nullptr;
    return content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr;
}

// Destroys the whole panel around the window, not just the window's own object, which would leave
// the rest of the panel on the screen.
void Close(engine::RectTransform* window) {
    if (engine::GameObject* panel = PanelOf(window)) engine::Object::Destroy(panel);
}

// The plate with a gold icon and an amount, as the price line and the
// restore price show it.
void PriceLine(std::int64_t price, float y, engine::RectTransform* window) {
    // The three parts share y and are laid out around x = 0. The plate is 300 wide and so spans
    // -150 to 150. The icon hangs from its left edge at -140, and the right-aligned amount spans
    // -65 to 135, so the two cannot overlap.
    auto plate = std::make_shared<ImageBuilder>("window_white", false);
    plate->SetSize(300.0f, 60.0f);
    plate->SetPosition(0.0f, y);
    plate->NonRaycastTarget(true);
    plate->SetParent(window);
    plate->Show();

    auto icon = std::make_shared<ImageBuilder>("money_gold", false);
    icon->SetSizeBySprite(40.0f, 40.0f);
    icon->SetPivot(0.0f, 0.5f);
    icon->SetPosition(-140.0f, y);
    icon->NonRaycastTarget(true);
    icon->SetParent(window);
    icon->Show();

    TextBuilder amount(AppUtil::PriceText(price), false);
    amount.SetName("Price");
    Outlined(amount);
    amount.SetAlignment(engine::TextAnchor::MiddleRight);
    amount.SetSize(200.0f, 50.0f);
    amount.SetPosition(35.0f, y);
    amount.SetParent(window);
    amount.Show();
}

// Room needs both a creature count below the capacity and a free field id. With the garden not
// expanded, a count of 3 passes and 4 fails even if GetEmptyField returns an id. field is written
// in either case, so use it only when the result is true.
bool GardenHasRoom(int& field) {
    SaveDataManager* save = Store();
    const int capacity =
        save->IsProgressFlag(SaveDataManager::ProgressId::ExpandGarden) ? kExpandedGardenSize : kGardenSize;
    field = save->GetEmptyField();
    return save->GetFieldCharaCount(false) < capacity && field >= 0;
}

engine::RectTransform* OpenReceipt(PresentPtr present, PresentAction action, int field);

// Charge, count and hand the field over in one frame, then tell the player:
// a quit while the dialog shows loses nothing.
void Accept(const PresentPtr& present, const PresentAction& action, int field, std::int64_t price) {
    // Gold is read here rather than when the window opened, since it may have changed while the
    // windows were up.
    SaveDataManager* save = Store();
    const std::int64_t gold = save->GetGold();
    // Having exactly the price is enough: 30 gold against a price of 30 goes through and leaves 0.
    if (gold < price) {
        PlaySe(SoundId::se01_sentaku);
        // The caller hears -1 only once this notice has gone, and neither the gold nor the receipt
        // count has been touched.
        ShowOk("金の花びらが足りません", {}, [action] {
            if (action) action(-1);
        });
        return;
    }
    PlaySe(SoundId::se16_present);
    // A price of 0 skips the gold write, but the receipt is still counted and the field handed
    // over below.
    if (price != 0) save->SetGold(gold - price, true);
    save->DecrementRemainingPresent(true);
    if (action) action(field);
    ShowOk("{0}を\n受け取りました", {ShownName(*present)}, nullptr);
}

// Offers to buy back the day's receipts for kPresentRestorePrice gold. The gift and the action are
// kept in the yes button's closure so that the receipt can carry on after payment.
engine::RectTransform* OpenRestore(PresentPtr present, PresentAction action) {
    engine::RectTransform* window = UIUtil::CreatePopupWindow(580.0f, 420.0f, false, false);
    if (!window) return nullptr;
    TextBuilder question("1日の受け取り上限に達しています\n金の花びら{0}枚で\n受け取り回数を回復させますか?", true);
    question.AddTextArg(std::to_string(kPresentRestorePrice), false);
    Outlined(question);
    question.SetAlignment(engine::TextAnchor::MiddleCenter);
    question.ResizeForPreffedSize();
    question.SetPosition(0.0f, 100.0f);
    question.SetParent(window);
    question.Show();
    PriceLine(kPresentRestorePrice, 0.0f, window);

    // The buttons keep a Ref instead of the raw pointer, so a press after the window has been
    // destroyed finds it empty and skips the close.
    const engine::Ref<engine::RectTransform> self = window;
    ButtonBuilder yes;
    yes.SetName("Yes");
    yes.SetImage("check");
    yes.SetSizeBySprite();
    yes.NoSound();
    // Yes hangs from its left edge at 15 and no from its right edge at -15, which keeps a gap of
    // 30 around the window's centre whatever the sprite widths are.
    yes.SetAnchor(0.5f, 0.0f);
    yes.SetPivot(0.0f, 0.0f);
    yes.SetPosition(15.0f, 30.0f);
    yes.SetParent(window);
    // The button itself is silent because the action picks the sound: a plain one when the gold is
    // short, the purchase sound when it is paid.
    yes.SetAction([self, present, action] {
        if (self) Close(self.get());
        SaveDataManager* save = Store();
        const std::int64_t gold = save->GetGold();
        if (gold < kPresentRestorePrice) {
            PlaySe(SoundId::se01_sentaku);
            ShowOk("金の花びらが足りません", {}, nullptr);
            return;
        }
        PlaySe(SoundId::se05_buy);
        save->SetGold(gold - kPresentRestorePrice, true);
        // The count has to be reset before CreatePresentWindow runs. That function reads it first,
        // and with the old value it would open this same prompt again.
        save->ResetRemainingPresent(true);
        CreatePresentWindow(present, action);
        ShowOk("受け取り回数を復活しました", {}, nullptr);
    });
    yes.Show();

    ButtonBuilder no;
    no.SetName("No");
    no.SetImage("close_00");
    no.SetSizeBySprite();
    no.SetSound(std::string(SoundId::se04_cancel));
    no.SetAnchor(0.5f, 0.0f);
    no.SetPivot(1.0f, 0.0f);
    no.SetPosition(-15.0f, 30.0f);
    no.SetParent(window);
    no.SetAction([self] {
        if (self) Close(self.get());
    });
    no.Show();
    return window;
}

// Draws the gift's picture at the top of the window. A mix is built from several part icons laid
// over each other at the same spot and size; any other creature has a single icon named after its
// id.
void ShowCreature(const Save::PresentData& present, engine::RectTransform* window) {
    const auto place = [window](std::shared_ptr<engine::Sprite> sprite) {
        // A sprite that could not be found is left out, and the window opens without that picture.
        if (!sprite) return;
        auto icon = std::make_shared<ImageBuilder>(sprite, false);
        icon->SetSizeBySprite(150.0f, 150.0f);
        icon->SetAnchor(0.5f, 1.0f);
        // Hung from its top edge, so that it stands below the title bar.
        icon->SetPivot(0.5f, 1.0f);
        icon->SetPosition(0.0f, -80.0f);
        icon->NonRaycastTarget(true);
        icon->SetParent(window);
        icon->Show();
    };
    if (present.IsMix()) {
        for (const MixPartsOds* part : MixPartsOds::GetPatterns(present.CharaId)) {
            if (part) place(part->Icon());
        }
        return;
    }
    std::string id = std::to_string(present.CharaId);
    // Sprite names use at least two digits: id 7 becomes "icon07", 12 stays "icon12" and 123 stays
    // "icon123".
    if (id.size() < 2) id.insert(0, 2 - id.size(), '0');
    place(ResourceManager::GetSprite("icon" + id));
}

// Shows the gift, its price and the remaining receipts, and waits for the player's choice. The
// field comes from GardenHasRoom and is not looked up again, so the action receives the id found
// when the window opened.
engine::RectTransform* OpenReceipt(PresentPtr present, PresentAction action, int field) {
    engine::RectTransform* window = UIUtil::CreatePopupWindow(550.0f, 750.0f, false, false);
    if (!window) return nullptr;
    SaveDataManager* save = Store();
    UIUtil::CreateWindowTitle("受け取り確認", 300.0f, -50.0f, window);
    ShowCreature(*present, window);

    ButtonBuilder preview;
    preview.SetName("Preview");
    preview.SetImage("icon_off_waku");
    preview.SetSize(150.0f, 70.0f);
    preview.SetLabel("プレビュー", true, 25, SelectableBuilder::Wrap::Wrap);
    preview.SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
    preview.SetLabelColor(engine::Color::white());
    preview.SetLabelOutline(OutlineType::RichOutline, textColor, 2.0f);
    preview.SetAnchor(1.0f, 1.0f);
    // Its right edge, not its centre, 35 in from the window's: inside it.
    preview.SetPivot(1.0f, 0.5f);
    preview.SetPosition(-35.0f, -130.0f);
    preview.SetParent(window);
    preview.SetAction([present] {
        if (DialogHooks::showPresentPreview) DialogHooks::showPresentPreview(present);
    });
    preview.Show();

    // The first receipt of the day costs 0 whatever flowers the gift carries; after it
    // PresentPrice decides. The word, the counts and the button image all follow this one flag, so
    // they agree with the price charged.
    const bool free = !save->IsRecievedPresentToday();
    const std::int64_t price = free ? 0 : PresentPrice(*present);
    const int freeLeft = free ? 1 : 0;
    // While the free receipt is still open, the paid line shows the full daily count instead of
    // the number stored in the save.
    const int paidLeft = free ? GameConst::DailyPresentCount : save->GetRemainingPresent();
    const char* word = free ? "<color=#488edd>無料</color>" : "<color=#ff3e3d>有料</color>";
    PriceLine(price, 120.0f, window);

    TextBuilder freeText("本日の受け取り\n無料残り回数 {0}回", true);
    freeText.AddTextArg(std::to_string(freeLeft), false);
    TextBuilder paidText("有料残り回数 {0}回", true);
    paidText.AddTextArg(std::to_string(paidLeft), false);
    const std::pair<TextBuilder*, float> counts[] = {{&freeText, 40.0f}, {&paidText, -25.0f}};
    for (const auto& [text, y] : counts) {
        Outlined(*text);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->ResizeForPreffedSize();
        text->SetPosition(0.0f, y);
        text->SetParent(window);
        text->Show();
    }

    // "*" stands for the free or paid word, itself a text of the table.
    std::string format = Localizable::SetLocalize(kReceiveQuestion)->text();
    // The star is replaced before the name is added as an argument, so a "*" typed into a name is
    // never taken for the placeholder. A translation without a star is shown as it is.
    if (const auto star = format.find('*'); star != std::string::npos) {
        format.replace(star, 1, Localizable::SetLocalize(word)->text());
    }
    // The format is already localized, hence false here. It carries the colour tags of the free or
    // paid word, so it must not be escaped; only the name is.
    TextBuilder question(format, false);
    question.SetName("Question");
    question.AddTextArg(ShownName(*present), false);
    Outlined(question);
    question.SetAlignment(engine::TextAnchor::MiddleCenter);
    question.SetWordWrap(engine::HorizontalWrapMode::Wrap);
    question.SetSize(480.0f, 125.0f);
    question.ResizeForBestFit();
    question.SetAnchor(0.5f, 0.0f);
    question.SetPosition(0.0f, 260.0f);
    question.SetParent(window);
    question.Show();

    const engine::Ref<engine::RectTransform> self = window;
    ButtonBuilder receive;
    receive.SetName("Receive");
    receive.SetImage(free ? "uketoru_muryou" : "uketoru_yuryou");
    receive.SetSizeBySprite();
    // Silent, as Accept plays the sound that fits the outcome.
    receive.NoSound();
    receive.SetAnchor(0.5f, 0.0f);
    receive.SetPosition(0.0f, 110.0f);
    receive.SetParent(window);
    receive.SetAction([self, present, action, field, price] {
        if (self) Close(self.get());
        // Nothing to pay means no second question. This covers the free receipt and also a later
        // one whose flowers add up to 0.
        if (price <= 0) {
            Accept(present, action, field, price);
            return;
        }
        auto ask = std::make_shared<DialogBuilder>(DialogType::YesNo);
        // The price in this question is the captured one, the same value that Accept will charge.
        ask->SetText("金の花びら{0}枚で\nこのぽめりんを\n受け取ります", true);
        ask->AddTextArg(AppUtil::PriceText(price), false);
        ask->SetButtonListener(DialogBuilder::YES,
                               [present, action, field, price] { Accept(present, action, field, price); });
        ask->Show();
    });
    receive.Show();

    ButtonBuilder close;
    close.SetName("Close");
    close.SetImage("close");
    close.SetSizeBySprite();
    close.SetSound(std::string(SoundId::se04_cancel));
    close.SetAnchor(0.5f, 0.0f);
    close.SetPosition(0.0f, 30.0f);
    close.SetParent(window);
    // Closing is an answer too: the action gets -1, so the caller knows that no field was taken.
    close.SetAction([self, action] {
        if (self) Close(self.get());
        if (action) action(-1);
    });
    close.Show();

    // The tutorial starts over the open window until its progress flag is set. Forget lets it run
    // on its own, so the window is returned without waiting for it.
    if (!save->IsProgressFlag(SaveDataManager::ProgressId::PresentTutorial)) {
        ShowTutorialDialogsAsync(TutorialIds::PresentTutorial(), SaveDataManager::ProgressId::PresentTutorial)
            .Forget();
    }
    return window;
}

}  // namespace

// Sums over the gift's flower slots. Entries that are not bloomed flower data, and flowers without
// a master row, add nothing. Blooms priced 30 and 20 beside one unopened flower give 50.
long long PresentPrice(const Save::PresentData& present) {
    long long price = 0;
    for (const auto& [hole, flower] : present.Flowers) {
        std::shared_ptr<Save::FlowerData> bloomed;
        if (!Save::FlowerData::IsFlowerData(flower, bloomed) || !bloomed) continue;
        if (const FlowerVariationOds* row = FlowerVariationOds::GetData(bloomed->FlowerId)) {
            // A negative table price counts as 0, so one bad row cannot lower the cost of the
            // other flowers.
            price += std::max(0, row->RecievePrice());
        }
    }
    return price;
}

// The order of the tests decides what the player sees: with no receipts left the restore prompt
// comes first, even if the garden is also full. A null gift returns null without calling the
// action.
engine::RectTransform* CreatePresentWindow(std::shared_ptr<Save::PresentData> present, PresentAction action) {
    if (!present) return nullptr;
    // The moves here and below happen only on branches that return, so action is still intact for
    // the notice at the end.
    if (Store()->GetRemainingPresent() < 1) return OpenRestore(std::move(present), std::move(action));
    int field = -1;
    if (GardenHasRoom(field)) return OpenReceipt(std::move(present), std::move(action), field);
    ShowOk("お庭がいっぱいのため\nぽめりんを受け取ることができません\n受け取れなかったぽめりんは\nプレゼントBOXに送られます", {},
           [action] {
               // Reported when the notice goes, after this function has already returned null. A
               // null result therefore does not mean that the action has been called.
               if (action) action(-1);
           });
    return nullptr;
}

}  // namespace LocalApplication::AppUtil
