// The survey's ampoule side: the choice and its confirmation (shared with
// the care flowers), the countdown that closes them at the bloom, the
// rollback warning, and the ampoule mode of the window.
#include <cmath>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FixedStepWaits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/care/CharaSurvey.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

namespace {

using Progress = SaveDataManager::ProgressId;

// Shared by the countdown text and the held counts on the ampoule buttons.
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

// ChoiceAmpoule lays out its buttons from this list and SelectAmpouleAsync looks through the same
// one for a held item, so the mode only stays on when the choice has a usable button to offer.
std::vector<const ItemOds*> AmpouleRows() {
    return ItemOds::GetDataList([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeAmpoule; });
}

// The dialog's window: the first child of its content object.
engine::Transform* DialogWindow(engine::GameObject* content) {
    // Null content or content without children gives null; the callers then stop adding their own
    // parts to the dialog.
    if (!content || content->transform()->childCount() == 0) return nullptr;
    return content->transform()->GetChild(0);
}

// Second step of the choice: names the flower and the ampoule and runs the action on YES. Nothing
// is taken from the save here; consuming the item is up to the action, as UseAmpoule does for the
// survey. The flower is held as a Ref because it may be gone by the time the button below is
// tapped, in which case no dialog opens.
void ShowConfirm(engine::Ref<engine::GameObject> choice, engine::Ref<FlowerBase> flower, const ItemOds* ampoule,
                 CharaSurvey::AmpouleAction action) {
    if (!flower || !ampoule) return;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetSize(600.0f, 500.0f);
    dialog->SetText(CharaSurvey::ConfirmText, true);
    // The name follows displayId, and an id without feed data puts an empty name into the sentence
    // instead of failing.
    const IFeedOds* shown = FlowerVariationOds::GetFeedData(flower->displayId);
    dialog->tb->AddTextArg(shown ? shown->Name() : LocalizationHash::Empty());
    dialog->tb->AddTextArg(ampoule->Name());
    dialog->SetTextOffset(30.0f, -40.0f, -30.0f, 250.0f);
    dialog->SetSound(DialogBuilder::YES, std::string(SoundId::se16_present));
    // The action runs first, then the choice underneath is closed. The choice may already have
    // been closed by its own countdown, hence the check before destroying it.
    dialog->SetButtonListener(DialogBuilder::YES, [choice, ampoule, action] {
        if (action) action(*ampoule);
        if (choice) engine::Object::Destroy(choice.get());
    });
    engine::GameObject* content = dialog->Show();
    engine::Transform* window = DialogWindow(content);
    if (!window) return;

    TextBuilder note;
    note.SetName("AmpouleNote");
    // Data() is the number of hours taken off the growth, and zero or less marks an ampoule that
    // makes the flower bloom at once. A row with 3 shows the hours note with "3" filled in; a row
    // with 0 shows the instant note.
    if (ampoule->Data() <= 0) {
        note.SetText(CharaSurvey::InstantNoteText, true);
    } else {
        note.SetText(CharaSurvey::HoursNoteText, true);
        note.AddTextArg(std::to_string(ampoule->Data()), false);
    }
    note.SetFontSize(25);
    note.SetAlignment(engine::TextAnchor::MiddleCenter);
    note.SetSize(560.0f, 40.0f);
    note.SetParent(window);
    note.Show();

    // Passing this dialog's content as the panel makes the confirmation close itself at the bloom.
    // The choice behind it runs a countdown of its own, so each dialog closes independently of the
    // other.
    CharaSurvey::CheckFlowerTimerAsync(content, window, flower.get(), 0.0f, -70.0f).Forget();
}

}  // namespace

// Builds a dialog without standard buttons and fills it by hand: a close button, one button per
// ampoule kind and a countdown. Confirming goes through ShowConfirm, which gets the choice's Ref
// so that it can close this dialog afterwards.
void CharaSurvey::ChoiceAmpoule(FlowerBase* flower, AmpouleAction action) {
    if (!flower) return;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::NoButton);
    dialog->SetSize(600.0f, 500.0f);
    dialog->SetText(ChoiceText, true);
    dialog->SetTextOffset(30.0f, -40.0f, -30.0f, 300.0f);
    engine::GameObject* content = dialog->Show();
    engine::Transform* window = DialogWindow(content);
    if (!window) return;
    engine::Ref<engine::GameObject> choice = content;

    // A clock equal to the last save time counts as turned back too. The warning only informs: the
    // choice is still built and stays usable.
    if (TimeUtil::GetCurrentTime(false) <= SaveDataManager::Instance()->GetLastSaveTime()) ShowRollbackDialog();

    ButtonBuilder close;
    close.SetName("CloseButton");
    close.SetImage(ImageId::close);
    close.SetSizeBySprite();
    close.SetOrigin(engine::TextAnchor::LowerCenter);
    close.SetPosition(0.0f, 30.0f);
    close.SetParent(window);
    close.SetAction([choice] {
        if (choice) engine::Object::Destroy(choice.get());
    });
    close.Show();

    // Every ampoule kind gets a button, held or not, and its place depends on the number of kinds
    // alone, so the layout doesn't shift as the stock changes.
    const std::vector<const ItemOds*> rows = AmpouleRows();
    const int count = static_cast<int>(rows.size());
    engine::Ref<FlowerBase> ref = flower;
    for (int i = 0; i < count; ++i) {
        const ItemOds* row = rows[i];
        // Read once while building. The count on the button isn't refreshed, which is enough
        // because a confirmed use closes the choice.
        const int held = SaveDataManager::Instance()->GetItemCount(row->ItemId());
        ButtonBuilder button;
        button.SetName("Ampoule" + std::to_string(i));
        if (auto icon = row->ItemIcon()) button.SetImage(MasterSprite(*icon), false);
        button.SetSizeBySprite(100.0f, 100.0f);
        button.SetPosition(AmpouleButtonX(i, count), -60.0f);
        button.SetParent(window);
        // A kind with none left still shows its icon and "×0", but its button can't be pressed.
        if (held > 0) {
            button.SetAction([choice, ref, row, action] { ShowConfirm(choice, ref, row, action); });
        } else {
            button.DisInteractable();
        }
        engine::GameObject* made = button.Show();
        if (!made) continue;
        TextBuilder countText;
        countText.SetName("Count");
        countText.SetText("×" + std::to_string(held), false);
        countText.SetColor(kRed);
        countText.SetOutline(OutlineType::RichOutline, engine::Color::white(), 2.0f);
        countText.SetAlignment(engine::TextAnchor::LowerRight);
        countText.SetPivot(1.0f, 0.0f);
        countText.SetAnchor(0.5f, 0.0f);
        countText.SetPosition(60.0f, 10.0f);
        countText.SetSize(120.0f, 40.0f);
        countText.SetParent(made);
        countText.Show();
    }

    CheckFlowerTimerAsync(content, window, flower, 0.0f, 35.0f).Forget();
}

void CharaSurvey::ShowRollbackDialog() {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(RollbackText, true);
    dialog->Show();
}

// Writes the first text at once, then checks the flower on each fixed step until it blooms or the
// panel goes. The raw parent and flower pointers are used only before the first wait; after it the
// loop relies on Refs, since either object may be destroyed meanwhile.
engine::Task<void> CharaSurvey::CheckFlowerTimerAsync(engine::Ref<engine::GameObject> panel,
                                                      engine::Transform* parent, FlowerBase* flower, float x,
                                                      float y) {
    if (!panel || !parent || !flower) co_return;
    engine::Ref<FlowerBase> ref = flower;
    const std::string sep = TimeSeparator();
    // Rounded up, so the text reaches zero only at the bloom. With 65.2 seconds left it shows 66
    // and disp drops to 65; once less than 65 remain it shows 65 and disp becomes 64.
    long long disp = static_cast<long long>(std::ceil(flower->time().TotalSeconds()));

    TextBuilder builder;
    builder.SetName("Countdown");
    builder.SetText(FormatCountdown(disp, sep), false);
    builder.SetColor(kRed);
    builder.SetAlignment(engine::TextAnchor::MiddleCenter);
    builder.SetSize(400.0f, 40.0f);
    builder.SetPosition(x, y);
    builder.SetParent(parent);
    engine::GameObject* made = builder.Show();
    engine::Ref<engine::Text> text = made ? made->GetComponent<engine::Text>() : nullptr;
    disp -= 1;

    // Ties the wait to the panel, so closing the dialog by hand also ends this loop.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(panel.get());
    while (true) {
        auto step = engine::WaitForFixedUpdate(token);
        co_await step;
        // A destroyed flower counts as having no time left and closes the panel just as a bloom
        // does.
        const double remaining = ref ? ref->time().TotalSeconds() : 0.0;
        if (remaining <= 0.0 || !text) {
            if (panel) engine::Object::Destroy(panel.get());
            co_return;
        }
        // At most one second is taken off per step, so after a sudden drop in the remaining time
        // the text runs down quickly over several steps.
        if (remaining < static_cast<double>(disp)) {
            text->SetText(FormatCountdown(disp, sep));
            disp -= 1;
        }
    }
}

// GiveAmpoule decides whether the flower takes the ampoule. When it refuses, the stock and the
// ampoule mode stay as they were.
void CharaSurvey::UseAmpoule(const ItemOds* ampoule, FlowerBase* flower) {
    if (!ampoule || !flower || !flower->GiveAmpoule(*ampoule)) return;
    SaveDataManager::Instance()->AddItem(ampoule->ItemId(), -1, true);
    if (ampouleToggle) ampouleToggle->SetIsOn(false);
}

// Checks whether the ampoule mode may stay on: the tutorial on first use, then a growing flower,
// then a held ampoule. Each failed check explains itself in a dialog and switches the toggle back
// off.
engine::Task<void> CharaSurvey::SelectAmpouleAsync(engine::Ref<engine::Toggle> toggle) {
    // Keeps the window object alive while the tutorial is awaited.
    auto self = shared_from_this();
    SaveDataManager& save = *SaveDataManager::Instance();
    if (!save.IsProgressFlag(Progress::AmpouleTutorial)) {
        auto tutorial = AppUtil::ShowTutorialDialogsAsync(TutorialIds::AmpouleTutorial(), Progress::AmpouleTutorial);
        co_await tutorial;
        if (toggle) DestroyHelpIcon(toggle->gameObject());
    }
    // The window may have been closed during the tutorial, taking the toggle with it.
    if (!toggle) co_return;
    bool growing = false;
    for (const auto& f : self->flowers_)
        if (f && f->IsGrowthing()) growing = true;
    // Tested before the stock, so that a player with nothing to grow isn't sent to the shop for
    // ampoules.
    if (!growing) {
        auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
        dialog->SetText(NoGrowingText, true);
        dialog->Show();
        toggle->SetIsOn(false);
        co_return;
    }
    bool held = false;
    for (const ItemOds* row : AmpouleRows())
        if (save.IsHaveItem(row->ItemId(), 1)) held = true;
    // The only path that leaves the mode on; the toggle then shows its lit icon.
    if (held) {
        if (auto* image = toggle->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(ResourceManager::GetLocalizedSprite(ImageId::icon_anpr_on));
        co_return;
    }
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(NoAmpouleText, true);
    // Captures nothing from the window, as the scene change may destroy it. CheckSceneAsync is
    // static and decides later whether the remembered creature is kept for the garden.
    dialog->SetButtonListener(DialogBuilder::YES, [] {
        SceneLoader::LoadScene("Shop", FadeTime);
        CheckSceneAsync().Forget();
    });
    dialog->Show();
    // Switched off without waiting for the answer, so declining the shop leaves no mode active.
    toggle->SetIsOn(false);
}

}  // namespace LocalApplication
