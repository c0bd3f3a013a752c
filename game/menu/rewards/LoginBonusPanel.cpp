/*
 * Plays login stamp cards from the first stamp to the granted reward. ShowMainBonusAsync and
 * ShowEventBonusesAsync each prepare a card object, its slots and its button, then hand them to
 * ShowAsync, which runs the stamps, waits, saving and granting. The login day in SaveDataManager
 * links them: the entry points read it before the card, ShowAsync advances it after the stamp, and
 * the event loop reads it again to learn whether the card got that far. The waits hang on the card
 * object's lifetime, so destroying the card ends its sequence.
 */
#include "game/menu/rewards/LoginBonusPanel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Time.h"
#include "engine/device/CultureInfo.h"
#include "engine/device/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizable.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/EventLoginBonusOds.h"
#include "game/data/master/LoginBonusOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilReward.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/menu/rewards/LoginBonusPanelPrefab.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

// Subtracted from the slot's position, so the count sits to the lower left while the stamp goes to
// the upper right.
constexpr engine::Vector2 kCountOffset{35.0f, 30.0f};
constexpr engine::Vector2 kCountSize{90.0f, 30.0f};
constexpr int kCountFontSize = 20;
// Used twice: before today's stamp appears, and again while it stands enlarged before shrinking.
constexpr float kFirstWait = 0.2f;
constexpr float kTodayStampScale = 1.5f;
constexpr float kStampTime = 0.6f;
constexpr float kAfterStampWait = 0.3f;
constexpr float kAfterSoundWait = 0.3f;
// The longest the card waits for a tap before it grants the reward by itself.
constexpr float kButtonWait = 1.5f;
constexpr engine::Vector2 kEventSlotSize{80.0f, 80.0f};
constexpr engine::Vector2 kEventDatePos{0.0f, 20.0f};
constexpr engine::Color kEventDateColor{72.0f / 255.0f, 142.0f / 255.0f, 221.0f / 255.0f, 1.0f};
constexpr int kEventDateFontSize = 25;
constexpr engine::Vector2 kEventButtonPos{0.0f, -30.0f};
constexpr const char* kCheckButton = "check";
constexpr const char* kDialogButton = "window_white";
constexpr engine::Vector2 kDialogButtonSize{220.0f, 70.0f};
constexpr engine::Vector2 kDialogButtonPos{0.0f, 50.0f};

// Gives null both for a null component and for a transform of another kind, so callers need only
// one test.
engine::RectTransform* Rect(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// A child of the slot's parent placed like the slot, offset from it.
void PlaceBeside(UIBuilder& builder, const engine::RectTransform& slot, engine::Vector2 offset) {
    // The anchors must be copied with the parent, since an anchored position means the same place
    // only under equal anchors. For a slot at (-210, 170), the stamp offset (30, 30) gives (-180,
    // 200).
    builder.SetParent(slot.parent());
    builder.SetAnchorMin(slot.anchorMin());
    builder.SetAnchorMax(slot.anchorMax());
    builder.SetPosition(slot.anchoredPosition() + offset);
}

engine::GameObject* CreateStamp(const engine::RectTransform& slot, float scale) {
    ImageBuilder ib;
    ib.SetSprite(LoginBonusPanel::StampSprite);
    ib.SetSizeBySprite();
    ib.NonRaycastTarget(true);
    ib.SetName(LoginBonusPanel::StampName);
    PlaceBeside(ib, slot, LoginBonusPanel::stampOffset);
    ib.SetScale(scale);
    return ib.Show();
}

// The slot shows the day's icon fitted inside it, with the day's count
// beside it; a day without an icon hides its slot.
void FillSlot(engine::Image& slot, const ILoginBonusOds* row, int count) {
    // A missing row, a row without an icon, a sprite that is not found and a slot without a
    // RectTransform all end in the same way, with the slot hidden and no count made.
    engine::RectTransform* rect = Rect(&slot);
    const std::optional<SpriteName> icon = row ? row->Icon() : std::nullopt;
    std::shared_ptr<engine::Sprite> sprite = icon ? MasterSprite(*icon) : nullptr;
    if (!rect || !sprite) {
        slot.gameObject()->SetActive(false);
        return;
    }
    // The slot's size is read as the box before it is overwritten with the fitted size. Filling
    // the same slot twice would fit the second icon into the already reduced size.
    const engine::Vector2 box = rect->sizeDelta();
    slot.SetSprite(sprite);
    rect->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), box));
    slot.gameObject()->SetActive(true);

    TextBuilder tb;
    tb.SetText(TextBuilder::MakeText(LoginBonusPanel::CountFormat, false));
    tb.AddTextArg(std::to_string(count), false);
    tb.SetFontSize(kCountFontSize);
    tb.SetOutline(OutlineType::RichOutline, engine::Color::white(), 1.0f);
    tb.SetAlignment(engine::TextAnchor::MiddleRight);
    tb.SetSize(kCountSize);
    PlaceBeside(tb, *rect, engine::Vector2(-kCountOffset.x, -kCountOffset.y));
    tb.Show();
}

// Binary search, so the rows must be sorted by ascending day. Days may have gaps: with rows for
// days 1, 2 and 4, asking for 3 lands on the row of day 4, whose day differs, and gives null.
const ILoginBonusOds* FindDay(const std::vector<const ILoginBonusOds*>& rows, int day) {
    const auto it = std::lower_bound(rows.begin(), rows.end(), day,
                                     [](const ILoginBonusOds* row, int d) { return row->Day() < d; });
    return it != rows.end() && (*it)->Day() == day ? *it : nullptr;
}

// "{0}を\n{1}* 受け取りました" with its "*" made the unit word, in the
// current language.
std::string ReceivedText(const std::string& unitName) {
    // Only the "*" is filled in here. The {0} and {1} marks stay in the text for the dialog's
    // arguments.
    std::string text = Localizable::SetLocalize(LoginBonusPanel::ReceivedText)->text();
    const std::string unit = unitName.empty() ? std::string() : Localizable::SetLocalize(unitName)->text();
    // The search resumes behind the inserted unit, so a "*" inside the unit word is not replaced
    // again and the loop is sure to end. An empty unit simply removes the mark.
    for (std::size_t at = text.find('*'); at != std::string::npos; at = text.find('*', at + unit.size())) {
        text.replace(at, 1, unit);
    }
    return text;
}

// Held through a shared pointer by the button's listener and by the wait conditions, so all of
// them see the same count, even if the listener outlives the coroutine.
struct Taps {
    int count = 0;
};

// The reward dialog under the card; resolves true for "カードをとじる".
engine::Task<bool> ShowRewardDialogAsync(engine::GameObject* card, bool granted, const std::string& unitName,
                                         std::shared_ptr<ILocalizable> itemName, int rewardNum,
                                         engine::CancellationToken token) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::NoButton);
    if (granted) {
        dialog->SetText(ReceivedText(unitName), false);
    } else {
        dialog->SetText(LoginBonusPanel::SilverInsteadText, true);
    }
    // The order of the arguments matters: the item name fills {0} and the amount {1}, in both
    // texts.
    dialog->AddTextArg(std::move(itemName));
    dialog->AddTextArg(engine::CultureInfo::CurrentCulture().FormatNumber(rewardNum, 0), false);
    dialog->SetBg(PanelBuilder::DefaultColor, false);
    dialog->SetTextOffset(DialogBuilder::DefaultOffsetLeft, DialogBuilder::DefaultOffsetTop,
                          DialogBuilder::DefaultOffsetRight, DialogBuilder::DefaultOffsetBottomWithButton);
    dialog->SetParent(card);
    engine::GameObject* panel = dialog->Show();
    engine::GameObject* window = dialog->ib ? dialog->ib->go.get() : nullptr;
    // Without a window there is nowhere to put the buttons, so the answer is false and the card
    // stays open for its own close button.
    if (!panel || !window) co_return false;

    // -1 means nothing chosen yet; 1 closes the card and 0 goes back to it. The value is shared
    // because the button actions run after this setup has finished.
    auto choice = std::make_shared<int>(-1);
    const auto addButton = [&](const char* label, float anchorX, int id) {
        ButtonBuilder bb;
        bb.SetImage(kDialogButton);
        bb.SetSize(kDialogButtonSize);
        bb.SetLabel(label, true);
        bb.SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
        bb.LabelResizeForBestFit();
        bb.SetPivot(0.5f, 0.0f);
        bb.SetAnchor(anchorX, 0.0f);
        bb.SetPosition(kDialogButtonPos);
        bb.NoSound();
        bb.SetParent(window);
        bb.SetAction([choice, id] {
            // The first press wins. A second press before the dialog goes cannot change the
            // answer.
            if (*choice < 0) *choice = id;
        });
        bb.SetName(label);
        bb.Show();
    };
    addButton(LoginBonusPanel::CloseCardText, 0.7f, 1);
    addButton(LoginBonusPanel::ViewCardText, 0.3f, 0);

    const engine::Ref<engine::GameObject> dialogRef(panel);
    // The wait also ends when the dialog object disappears, because its buttons go with it and no
    // choice could follow. The choice is then still -1, which is returned as false.
    const std::function<bool()> chosen = [choice, dialogRef] { return *choice >= 0 || !dialogRef; };
    engine::Task<void> waitChoice = engine::WaitUntil(chosen, engine::FramePhase::Update, token);
    co_await waitChoice;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    // Show returned the panel's content, so the root is looked up to remove the whole dialog.
    if (dialogRef) engine::Object::Destroy(PanelBuilder::PanelRoot(dialogRef.get()));
    co_return *choice == 1;
}

}  // namespace

engine::Task<void> LoginBonusPanel::ShowMainBonusAsync() {
    engine::GameObject* card = Util::Instantiate(LoginBonusPanelPrefab::kName, Util::GetMainCanvasObject(true));
    if (!card) co_return;
    SoundManager::Instance()->PlaySe(SoundId::se03_kettei);
    auto* panel = card->GetComponent<LoginBonusPanel>();
    if (!panel) co_return;
    const std::vector<const LoginBonusOds*> days = LoginBonusOds::GetDataList();
    // ShowAsync takes rows through the ILoginBonusOds interface, so the typed list is copied into
    // one of base pointers. The event cards do the same.
    const std::vector<const ILoginBonusOds*> rows(days.begin(), days.end());
    // The id -1 stands for the daily card, both in the save and in ShowAsync.
    co_await ShowAsync(-1, rows, SaveDataManager::Instance()->GetLoginDay(-1), panel->iconImages, panel->button,
                       engine::Ref<engine::GameObject>(card));
}

engine::Task<void> LoginBonusPanel::ShowEventBonusesAsync() {
    for (const EventDateOds* event : EventDateOds::GetEnableEvents()) {
        const int eventId = event->Id();
        const std::vector<const EventLoginBonusOds*> days = EventLoginBonusOds::GetEventDays(eventId);
        if (days.empty()) continue;
        const int loginDay = SaveDataManager::Instance()->GetLoginDay(eventId);
        // An event card is skipped once its last day is stamped. With a last day of 5, a login day
        // of 4 still shows the card (5 < 5 is false), while a login day of 5 skips it (5 < 6).
        if (days.back()->Day() < loginDay + 1) continue;

        PanelBuilder pb;
        pb.SetName(EventPanelName);
        engine::GameObject* content = pb.Show();
        if (!content) co_return;
        // The root, not the content, is handed on as the card, so destroying it also removes the
        // panel around the art.
        engine::GameObject* card = PanelBuilder::PanelRoot(content);
        // As the daily card: the back key must not drop it before its stamp.
        card->SetTag(engine::GameObject::kUntagged);

        ImageBuilder art;
        art.SetSprite(std::string(EventCardSprite) + std::to_string(eventId));
        art.SetSizeBySprite();
        art.SetParent(content);
        engine::GameObject* artObject = art.Show();
        if (!artObject) {
            // An event whose art cannot be shown loses its empty panel and keeps its login day,
            // and the loop goes on to the next event.
            engine::Object::Destroy(card);
            continue;
        }

        std::vector<engine::Ref<engine::Image>> slots;
        // ShowAsync treats slot i as day i + 1, so the rows have to run from day 1 without gaps
        // for each icon to land on its own position.
        for (const EventLoginBonusOds* day : days) {
            ImageBuilder slot;
            slot.SetSize(kEventSlotSize);
            slot.SetPosition(day->IconPosition());
            slot.NonRaycastTarget(true);
            slot.SetParent(artObject);
            slots.emplace_back(slot.Show<engine::Image>());
        }

        TextBuilder dates;
        dates.SetText(TextBuilder::MakeText(event->StartDateString() + " ~ " + event->EndDateString(), false));
        dates.SetOrigin(engine::TextAnchor::LowerCenter);
        dates.SetPosition(kEventDatePos);
        dates.SetColor(kEventDateColor);
        dates.SetOutline(OutlineType::RichOutline, engine::Color::white(), 3.0f);
        dates.SetFontSize(kEventDateFontSize);
        dates.SetAlignment(engine::TextAnchor::MiddleCenter);
        dates.ResizeForPreffedSize();
        dates.SetParent(artObject);
        dates.Show();

        ButtonBuilder check;
        check.SetImage(kCheckButton);
        check.SetSizeBySprite();
        check.SetAnchor(0.5f, 0.0f);
        // With the pivot on the button's top edge and the anchor on the art's bottom edge, the
        // offset of -30 hangs the button 30 units below the picture.
        check.SetPivot(0.5f, 1.0f);
        check.SetPosition(kEventButtonPos);
        check.NoSound();
        check.SetParent(artObject);
        auto* button = check.Show<engine::Button>();

        const std::vector<const ILoginBonusOds*> rows(days.begin(), days.end());
        // Awaited inside the loop, so the next event's card is not built until this one has ended.
        co_await ShowAsync(eventId, rows, loginDay, slots, engine::Ref<engine::Button>(button),
                           engine::Ref<engine::GameObject>(card));
        // A card dropped before its stamp (the scene changed) ends the
        // series: the rest come at the next garden opening.
        if (SaveDataManager::Instance()->GetLoginDay(eventId) == loginDay) co_return;
    }
}

engine::Task<void> LoginBonusPanel::ShowAsync(int eventId, const std::vector<const ILoginBonusOds*>& loginBonuses,
                                              int loginDay, const std::vector<engine::Ref<engine::Image>>& iconImages,
                                              engine::Ref<engine::Button> button,
                                              engine::Ref<engine::GameObject> gameObject) {
    // Copies: the callers' lists may go before the card does.
    const std::vector<const ILoginBonusOds*> rows = loginBonuses;
    const std::vector<engine::Ref<engine::Image>> slots = iconImages;
    if (!gameObject) co_return;
    // Locked until the stamp sequence is over, so that an early tap cannot count as the tap that
    // skips the wait or closes the card.
    if (button) button->SetInteractable(false);

    // Today's count is drawn once: the slot, the dialog and the grant agree.
    const ILoginBonusOds* today = FindDay(rows, loginDay + 1);
    // Stays 0 when today has no row or no reward; the card then still stamps and advances the day,
    // but grants nothing.
    const int todayCount = today && today->HaveReward() ? today->Reward().RewardNum() : 0;
    int oldStamps = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::Image* slot = slots[i].get();
        if (!slot) continue;
        const int day = static_cast<int>(i) + 1;
        const ILoginBonusOds* row = FindDay(rows, day);
        // Today's slot must use the count already drawn, since another RewardNum call could differ
        // from what is granted. With a login day of 2, slots 1 and 2 get their row's count and an
        // old stamp, and slot 3 gets todayCount.
        const int count = day == loginDay + 1 ? todayCount : (row ? row->Reward().RewardNum() : 0);
        FillSlot(*slot, row, count);
        if (day <= loginDay) {
            engine::RectTransform* rect = Rect(slot);
            if (rect && CreateStamp(*rect, 1.0f)) ++oldStamps;
        }
    }

    auto taps = std::make_shared<Taps>();
    if (button) {
        button->onClick().Add([taps] {
            ++taps->count;
            SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
        });
    }

    // A card destroyed before its day advances (the scene changed) gives
    // nothing and comes again at the next garden opening.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(gameObject.get());
    // Destroying the card cancels the token, and the wait in progress then throws. Up to the last
    // wait before AddLoginDay nothing has been saved, so leaving there costs the player nothing.
    try {
        co_await engine::Delay(kFirstWait, engine::DelayType::Scaled, engine::FramePhase::Update, token);
        // The number of stamped days is also the zero-based index of today's slot: a login day of
        // 2 picks slots[2], which is day 3. Outside the slots there is no stamp to play, but the
        // sound, the day's advance and the reward still follow.
        engine::Image* todaySlot =
            loginDay >= 0 && loginDay < static_cast<int>(slots.size()) ? slots[loginDay].get() : nullptr;
        if (engine::RectTransform* rect = todaySlot ? Rect(todaySlot) : nullptr) {
            engine::GameObject* stamp = CreateStamp(*rect, kTodayStampScale);
            // Scripted runs read the stamps from the log.
            engine::Log::Info("LoginBonusPanel: card ", eventId, " stamps day ", loginDay + 1, " beside ", oldStamps,
                              " earlier stamps");
            co_await engine::Delay(kFirstWait, engine::DelayType::Scaled, engine::FramePhase::Update, token);
            // The stamp shrinks from 1.5 to 1.0, and OutBack carries it slightly past the final
            // size before it settles.
            if (stamp) engine::Tweens::Scale(stamp->transform(), 1.0f, kStampTime)->SetEase(engine::Ease::OutBack);
            // The tween is not awaited itself, so this delay has to cover it: 0.6 s of shrinking
            // and 0.3 s of rest.
            co_await engine::Delay(kStampTime + kAfterStampWait, engine::DelayType::Scaled,
                                   engine::FramePhase::Update, token);
        }
        SoundManager::Instance()->PlaySe(SoundId::se12_kaika);
        co_await engine::Delay(kAfterSoundWait, engine::DelayType::Scaled, engine::FramePhase::Update, token);

        if (button) button->SetInteractable(true);
        // A tap goes on at once; otherwise the card continues after 1.5 s, so the reward does not
        // depend on the player tapping.
        const float until = engine::Time::time() + kButtonWait;
        const std::function<bool()> tappedOrLate = [taps, until] {
            return taps->count > 0 || engine::Time::time() >= until;
        };
        engine::Task<void> waitTap = engine::WaitUntil(tappedOrLate, engine::FramePhase::Update, token);
        co_await waitTap;

        SaveDataManager* save = SaveDataManager::Instance();
        // Can be true for the daily card only, as event cards do not start again. With a last row
        // for day 7, a login day of 6 gives 7 >= 7. Relies on the rows being sorted.
        const bool isLast = eventId < 0 && !rows.empty() && loginDay + 1 >= rows.back()->Day();
        // There is no wait between this and SetReward, so destroying the card cannot advance the
        // day without the grant, or the reverse.
        save->AddLoginDay(eventId, isLast, true);

        if (today && today->HaveReward()) {
            RewardData reward = today->Reward();
            // Works on a copy of the reward with both ends of the range set to todayCount, which
            // leaves a single possible amount.
            reward.rewardMin = todayCount;
            reward.rewardMax = todayCount;
            int rewardNum = 0;
            std::string unitName;
            std::shared_ptr<ILocalizable> itemName;
            const bool granted = AppUtil::SetReward(reward, rewardNum, unitName, itemName, nullptr);
            // Without an item name there is nothing to announce, and the card goes straight to
            // waiting for its close button.
            if (itemName) {
                // Passes the card's own token, so destroying the card ends the dialog's wait as
                // well.
                const bool closeCard = co_await ShowRewardDialogAsync(gameObject.get(), granted, unitName,
                                                                      itemName, rewardNum, token);
                if (closeCard) {
                    if (gameObject) engine::Object::Destroy(gameObject.get());
                    co_return;
                }
            }
        }

        // Taken after the dialog, so earlier taps do not close the card. If one tap skipped the
        // wait above, before is 1 and closing needs the count to reach 2.
        const int before = taps->count;
        const std::function<bool()> tappedAgain = [taps, before] { return taps->count > before; };
        engine::Task<void> waitClose = engine::WaitUntil(tappedAgain, engine::FramePhase::Update, token);
        co_await waitClose;
        if (gameObject) engine::Object::Destroy(gameObject.get());
    } catch (const engine::OperationCanceledException&) {
        // Swallowed so that the callers resume normally. The event loop tells this ending apart by
        // the unchanged login day.
        co_return;
    }
}

}  // namespace LocalApplication
