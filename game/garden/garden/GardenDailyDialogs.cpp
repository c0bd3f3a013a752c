/*
 * Runs the garden's opening dialogs as one coroutine, each step waiting for the one before it to
 * close. What has already been shown or given is kept in the save, and those marks decide which
 * steps run. Marks and gifts are written before the matching wait, so leaving during a dialog does
 * not repeat or drop what it announces. After each wait the scene reference is tested again,
 * because the scene can go while a dialog is open. The small calculations, such as withering,
 * dialog heights and pending gifts, are separate functions that the chain calls.
 */
#include "game/garden/garden/GardenDailyDialogs.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/CultureInfo.h"
#include "game/core/LocalizableHash.h"
#include "game/core/NonLocalizable.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/save/FlowerData.h"
#include "game/garden/garden/GardenMessage.h"
#include "game/garden/services/MenuServices.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

constexpr float kLineHeight = 45.0f;
constexpr int kEventBaseLines = 3;
constexpr int kCompensationTallLines = 4;
// Used from four lines up: 4 x 45 + 265 gives a height of 445.
constexpr float kCompensationBaseHeight = 265.0f;

// Switches the reloader back on however the chain ends: its last step, a
// cancelled wait, or the scene going. Held by Ref: the loader may be gone by
// then (the world ending).
class PauseReloaderOff {
public:
    // Uses a loader only if one exists; without one, both constructor and destructor do nothing.
    PauseReloaderOff() : loader_(PauseLoader::Existing()) {
        if (loader_) loader_->SetEnabled(false);
    }
    ~PauseReloaderOff() {
        if (loader_) loader_->SetEnabled(true);
    }
    // A copy going out of scope would switch the reloader on while the chain still runs.
    PauseReloaderOff(const PauseReloaderOff&) = delete;
    PauseReloaderOff& operator=(const PauseReloaderOff&) = delete;

private:
    engine::Ref<PauseLoader> loader_;
};

engine::GameObject* ShowDialog(std::shared_ptr<DialogBuilder> dialog) { return dialog->Show(); }

// Waits for the dialog to go, then for one more frame.
engine::Task<void> WaitClosed(engine::GameObject* dialog, engine::CancellationToken token) {
    // The token cancels the wait when the scene goes, even if the dialog itself stays.
    co_await engine::WaitUntilDestroy(dialog, token);
    co_await engine::NextFrame(engine::FramePhase::Update, token);
}

}  // namespace

std::string GardenDailyDialogs::FormatAmount(int amount) {
    return engine::CultureInfo::CurrentCulture().FormatNumber(amount, 0);
}

bool GardenDailyDialogs::IsWithered(int createdDate, int wateredDate, int today) {
    // With bloom day 100 and watering day 103 the sum is 105: still fresh on day 105, withered
    // from day 106.
    return std::max(createdDate, wateredDate) + kFreshDays < today;
}

// Stops at the first withered flower found. Entries that are not bloomed flowers, such as growing
// plants, are passed over.
bool GardenDailyDialogs::HasWitheredFlower(SaveDataManager& save, int today) {
    for (const auto& chara : save.GetFieldCharaList(true)) {
        for (const auto& [hole, flower] : save.GetCharaFlowers(chara)) {
            std::shared_ptr<Save::FlowerData> bloomed;
            if (!Save::FlowerData::IsFlowerData(flower, bloomed)) continue;
            if (IsWithered(bloomed->CreatedDate, bloomed->WateredDate, today)) return true;
        }
    }
    return false;
}

int GardenDailyDialogs::Today() { return TimeUtil::GetDateCount(TimeUtil::GetCheckedCurrentTime(true)); }

float GardenDailyDialogs::EventDialogHeight(int lineCount) {
    // Up to three lines fit the default height; five lines add 2 x 45 = 90 to it.
    return static_cast<float>(std::max(lineCount - kEventBaseLines, 0)) * kLineHeight + DialogBuilder::DefaultWindowHeight;
}

float GardenDailyDialogs::CompensationDialogHeight(const std::vector<const CompensatingOds*>& rows) {
    // The tallest message decides, so no gift's text is cut off.
    int lines = 0;
    for (const auto* row : rows) lines = std::max(lines, row->LineCount());
    if (lines < kCompensationTallLines) return DialogBuilder::DefaultWindowHeight;
    return static_cast<float>(lines) * kLineHeight + kCompensationBaseHeight;
}

std::vector<const CompensatingOds*> GardenDailyDialogs::PendingCompensations(SaveDataManager& save) {
    std::vector<const CompensatingOds*> pending;
    // Filtering keeps the table's order, which is also the order in which the gifts are handed
    // out.
    for (const auto* row : CompensatingOds::GetEnableCompensating()) {
        if (!save.IsRecievedCompensation(row->Id())) pending.push_back(row);
    }
    return pending;
}

engine::Task<void> GardenDailyDialogs::CheckDialogsAsync(engine::Component* scene) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(scene);
    const engine::Ref<engine::Component> self(scene);
    if (!self) co_return;
    // Declared before the first wait, so each later exit, including a cancellation, passes its
    // destructor.
    PauseReloaderOff reloaderOff;
    SaveDataManager* save = SaveDataManager::Instance();

    // The login mark is only read here; this chain does not set it. The bonus calls take no token,
    // so they can return after the scene has gone, hence the test after each.
    if (!save->IsCheckedLogin()) {
        co_await MenuServices::showMainBonusAsync();
        if (!self) co_return;
        co_await MenuServices::showEventBonusesAsync();
        if (!self) co_return;
    }

    if (!save->IsCheckedWither()) {
        // Set before looking at the flowers, so the check counts as done even when nothing has
        // withered or the player leaves during the warning.
        save->SetCheckedWither(true);
        if (HasWitheredFlower(*save, Today())) {
            co_await WaitClosed(ShowDialog(GardenMessage::Ok(kWitheredText)), token);
            if (!self) co_return;
            if (!save->IsProgressFlag(SaveDataManager::ProgressId::WitheredTutorial)) {
                co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::WitheredTutorial(),
                                                           SaveDataManager::ProgressId::WitheredTutorial);
                if (!self) co_return;
            }
        }
    }

    const auto events = EventDateOds::GetEnableEvents();
    // Also frees the memory slots of events that have closed.
    const auto showed = save->GetShowedEventDialogList(events);
    for (const EventDateOds* event : events) {
        // An event without a message is skipped whole: it is not marked as shown and gives no
        // goods.
        if (!event->HaveMessage() || std::find(showed.begin(), showed.end(), event) != showed.end()) continue;
        save->SetShowedEventDialog(event, true);
        // The gifts are the player's from the moment the event counts as
        // shown, before any of its dialogs.
        const EventGoodsOds* goods =
            event->EventGoodsId() != -1 ? EventGoodsOds::GetData(event->EventGoodsId()) : nullptr;
        bool wasAtMax = false;
        if (goods) {
            // Must be read before AddItem, which changes the count it looks at. The result is kept
            // for the silver dialog further down.
            wasAtMax = save->IsHaveItem(goods->ItemId(), goods->MaxValue());
            save->AddItem(goods, 1, true);
            // Silver replaces the goods when the player already held the maximum; a negative
            // amount means no silver. The sum is made in 64 bits so that it cannot overflow an
            // int.
            if (wasAtMax && event->Amount() >= 0)
                save->SetSilver(static_cast<std::int64_t>(save->GetSilver()) + event->Amount(), true);
        }

        auto message = std::make_shared<DialogBuilder>(DialogType::Ok);
        message->SetText(event->Message());
        message->AddTextArg(event->StartDateString(), false);
        message->AddTextArg(event->EndDateString(), false);
        message->SetSize(DialogBuilder::DefaultWindowWidth, EventDialogHeight(event->LineCount()));
        co_await WaitClosed(ShowDialog(message), token);
        if (!self) co_return;
        if (!goods) continue;

        auto present = GardenMessage::Ok(kEventGoodsText);
        present->AddTextArg(goods->Name());
        co_await WaitClosed(ShowDialog(present), token);
        if (!self) co_return;
        // The same condition as for the grant above, so the dialog appears exactly when silver was
        // given. The two must change together.
        if (wasAtMax && event->Amount() >= 0) {
            auto silver = std::make_shared<DialogBuilder>(DialogType::NoButton);
            silver->SetText(kEventSilverText, true);
            silver->AddTextArg(goods->Name());
            silver->AddTextArg(std::to_string(event->Amount()), false);
            co_await WaitClosed(ShowDialog(silver), token);
            if (!self) co_return;
        }
    }

    const auto compensations = PendingCompensations(*save);
    if (compensations.empty()) co_return;
    // One dialog whose text changes from gift to gift; only its button
    // moves on, and the back key ends the chain. The first gift's text goes
    // in with the dialog (a text set before the dialog's first frame would
    // give way to the builder's).
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok, false, false);
    dialog->SetText(compensations.front()->Message());
    dialog->AddTextArg(FormatAmount(compensations.front()->Amount()), false);
    // Sized for all the pending gifts at once, since the same window later shows the other texts.
    dialog->SetSize(DialogBuilder::DefaultWindowWidth, CompensationDialogHeight(compensations));
    // Shared with the listener, because the dialog can outlive this coroutine and still be
    // clicked.
    auto clicks = std::make_shared<int>(0);
    dialog->SetButtonListener(DialogBuilder::OK, [clicks] { ++*clicks; });
    const engine::Ref<engine::GameObject> shown(ShowDialog(dialog));
    if (!shown) co_return;
    const engine::Ref<LocalizationText> text(dialog->tb->go ? dialog->tb->go->GetComponent<LocalizationText>() : nullptr);
    for (std::size_t i = 0; i < compensations.size(); ++i) {
        const CompensatingOds* row = compensations[i];
        if (i > 0 && text) {
            text->SetText(std::make_shared<LocalizableHash>(row->Message()),
                          {std::make_shared<NonLocalizable>(FormatAmount(row->Amount()))});
        }
        // Gold and received mark are written with no wait between them, so the chain cannot be
        // cancelled after one and before the other.
        save->SetGold(static_cast<std::int64_t>(save->GetGold()) + row->Amount(), true);
        save->SetRecievedCompensation(row->Id(), true);
        // The count is read afresh for each gift, so a click made for one gift does not also close
        // the next. With 0 seen, a click makes it 1 and ends the wait; the next gift then waits
        // for a value other than 1.
        const int seen = *clicks;
        while (*clicks == seen && shown) co_await engine::NextFrame(engine::FramePhase::Update, token);
        // If the dialog is closed at the second of three gifts, the first two are granted and the
        // third is left unmarked, so it stays pending for as long as it is offered.
        if (!self || !shown) co_return;
    }
    // The OK button only counts clicks, so the dialog has to be destroyed here after the last
    // gift.
    engine::Object::Destroy(shown.get());
}

}  // namespace LocalApplication
