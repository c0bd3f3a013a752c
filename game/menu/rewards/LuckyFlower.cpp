/*
 * Runs the daily flower challenge as a cycle of states held in the save, so the button can go and
 * come back without losing progress. TodayKind draws a kind as Unconfirmed, opening the window
 * makes it Challenging, and a matching bloom, reported through CheckDailyFlower or found by Start,
 * makes it Cleared. The next opening stamps the window, pays the gold and leaves the kind Recieved
 * until its limit passes and TodayKind draws again. The check mark is set along with these
 * changes, so code that moves the state has to keep the mark in step.
 */
#include "game/menu/rewards/LuckyFlower.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FixedStepWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/care/book/FlowerDetailContent.h"
#include "game/core/Localizable.h"
#include "game/core/SeasonIcon.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilSize.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/save/DailyData.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

using State = Save::LuckyFlowerState;

constexpr engine::Vector2 kWindowSize{600.0f, 800.0f};
constexpr float kSideInset = 120.0f;
// Ten more than the plate's inset: in the 600 wide window the plate is 480 wide and the name 470,
// which leaves 5 free at either end.
constexpr float kNameInset = 130.0f;
constexpr float kTitleHeight = 100.0f;
constexpr float kTitleY = -50.0f;
constexpr int kTitleFontSize = 35;
constexpr engine::Color kTitleOutline{0.9f, 0.15f, 0.15f, 1.0f};
constexpr float kPlateHeight = 77.0f;
constexpr float kNameHeight = 67.0f;
constexpr float kPlateY = -200.0f;
constexpr int kNameFontSize = 30;
constexpr const char* kNameLineSize = "20";
constexpr float kNameLineSpacing = 0.8f;
constexpr engine::Vector2 kSizeMarkPos{-160.0f, -270.0f};
constexpr engine::Vector2 kSeasonPos{160.0f, -270.0f};
constexpr engine::Vector2 kSeasonSize{50.0f, 50.0f};
constexpr engine::Vector2 kIconBox{100.0f, 100.0f};
constexpr engine::Vector2 kButtonPos{0.0f, 70.0f};
constexpr float kMessageHeight = 90.0f;
// Measured from the window's middle: the message centre lies 210 above the bottom edge, so its 90
// high box spans 165 to 255, above the button's foot at 70.
constexpr float kMessageY = -190.0f;
constexpr float kStartScale = 1.5f;
constexpr float kFirstWait = 0.2f;
constexpr float kStampTime = 0.6f;
constexpr float kAfterStampWait = 0.3f;
constexpr float kAfterSoundWait = 0.3f;
constexpr int kBigTreeSize = 5;

// A text child stretched across the parent's width less inset, anchored at
// the height anchorY.
std::shared_ptr<TextBuilder> StretchedText(const std::string& text, float inset, float height, float anchorY,
                                           engine::Vector2 pos, engine::Transform* parent) {
    auto tb = std::make_shared<TextBuilder>();
    tb->SetText(TextBuilder::MakeText(text, false));
    tb->SetAnchorMin(0.0f, anchorY);
    tb->SetAnchorMax(1.0f, anchorY);
    tb->SetPivot(0.5f, anchorY);
    // With the anchors at both sides, the width is a difference from the parent's: an inset of 120
    // in a 600 wide window gives 480.
    tb->SetSize(-inset, height);
    tb->SetPosition(pos);
    tb->SetParent(parent);
    return tb;
}

std::string SizeMarkSprite(int size) {
    // Sizes 1 to 4 have their own mark and anything else shares the last one: 3 gives size_mark_3,
    // while 0 and 7 both give size_mark_5.
    return "size_mark_" + std::to_string(size >= 1 && size < kBigTreeSize ? size : kBigTreeSize);
}

}  // namespace

// A received kind, or a challenge without a bloom, leaves the mark untouched, so this relies on
// the mark starting hidden.
void LuckyFlower::Start() {
    SaveDataManager* save = SaveDataManager::Instance();
    switch (save->GetDailyFlowerState()) {
    case State::Challenging:
        if (CountTodaysBlooms(save->GetLuckyFlower()) > 0) {
            save->ChangeDailyFlowerState(State::Cleared, true);
            SetCheckMark(true);
        }
        break;
    case State::Unconfirmed:
    case State::Cleared: SetCheckMark(true); break;
    case State::Recieved: break;
    }
}

int LuckyFlower::CountTodaysBlooms(int flowerId) {
    // A negative id means no kind is stored, so there is nothing to count.
    if (flowerId < 0) return 0;
    // The day is numbered with the save's reset hour. CreatedDate has to be numbered the same way,
    // or flowers from around the reset would land on the wrong day.
    const int today = TimeUtil::GetDateCount(TimeUtil::GetCheckedCurrentTime(true), Save::DailyData::ResetHour);
    return SaveDataManager::Instance()->GetCharaFlowerCount(flowerId, true, [today](const Save::FlowerData& flower) {
        return flower.GrowthedType == Save::GrowthType::FromSeed && flower.CreatedDate == today;
    });
}

void LuckyFlower::CheckDailyFlower(const FlowerKindOds& flower) {
    SaveDataManager* save = SaveDataManager::Instance();
    // Only a challenge already seen in the window can be cleared here. A bloom of a kind still
    // Unconfirmed changes nothing now, though Start may count it later the same day, once the
    // window has been opened.
    if (save->GetDailyFlowerState() != State::Challenging || flower.Id() != save->GetLuckyFlower()) return;
    save->ChangeDailyFlowerState(State::Cleared, true);
    SetCheckMark(true);
}

// More than a getter: when the stored kind has run out, this writes a new kind and state to the
// save. Null comes back only when no kind could be drawn, and then the save is left as it was.
const FlowerKindOds* LuckyFlower::TodayKind() {
    SaveDataManager* save = SaveDataManager::Instance();
    const int stored = save->GetLuckyFlower();
    if (stored >= 0) {
        const FlowerKindOds* kind = FlowerKindOds::GetData(stored);
        // A cleared kind waits for its reward however late the player comes.
        const bool waiting = save->GetDailyFlowerState() == State::Cleared;
        // A received kind also stays until its limit, so opening the window again before then
        // shows it stamped instead of drawing another. An id without a master row falls through to
        // a new draw.
        if (kind && (waiting || save->GetLuckyFlowerLimit() > TimeUtil::GetCurrentTime(true))) return kind;
    }
    const std::vector<const FlowerKindOds*> candidates =
        FlowerKindOds::GetDataList([](const FlowerKindOds& row) { return row.LuckyFlower(); });
    const FlowerKindOds* drawn = Util::RandomChoice(candidates);
    if (!drawn) return nullptr;
    save->SetLuckyFlower(drawn, true);
    save->ChangeDailyFlowerState(State::Unconfirmed, true);
    return drawn;
}

void LuckyFlower::OpenDailyFlowerWindow() {
    // This comes before any reading of the state, since a fresh draw resets it to Unconfirmed and
    // the switch further down has to see that.
    const FlowerKindOds* kind = TodayKind();
    if (!kind) return;
    SaveDataManager* save = SaveDataManager::Instance();

    PanelBuilder pb;
    pb.WillDestroyOnClick(true);
    engine::GameObject* content = pb.Show();
    if (!content) return;
    engine::GameObject* panel = PanelBuilder::PanelRoot(content);

    ImageBuilder windowBuilder;
    windowBuilder.SetSprite(WindowSprite);
    windowBuilder.SetSize(kWindowSize);
    windowBuilder.SetParent(content);
    windowBuilder.SetName("LuckyFlowerWindow");
    engine::GameObject* window = windowBuilder.Show();
    if (!window) return;
    engine::Transform* w = window->transform();

    auto title = StretchedText(TitleText, kSideInset, kTitleHeight, 1.0f, {0.0f, kTitleY}, w);
    title->SetAlignment(engine::TextAnchor::UpperCenter);
    title->SetFontSize(kTitleFontSize);
    title->ResizeForBestFit();
    title->SetColor(engine::Color::white());
    title->SetOutline(OutlineType::RichOutline, kTitleOutline, 3.0f);
    title->Show();

    ImageBuilder plate;
    plate.SetSprite("zukan_flower_name");
    plate.SetSlicedType();
    plate.SetAnchorMin(0.0f, 1.0f);
    plate.SetAnchorMax(1.0f, 1.0f);
    plate.SetPivot(0.5f, 0.5f);
    plate.SetSize(-kSideInset, kPlateHeight);
    plate.SetPosition(0.0f, kPlateY);
    plate.NonRaycastTarget(true);
    plate.SetParent(w);
    plate.Show();

    std::shared_ptr<TextBuilder> name;
    if (kind->IsNameMultiLine()) {
        // The format takes its arguments in this order: line size, first line, second line. Two
        // entries of LineNames are read, so IsNameMultiLine must hold only for kinds that have
        // both.
        name = StretchedText(FlowerDetailContent::multiLineFormat, kNameInset, kNameHeight, 1.0f, {0.0f, kPlateY}, w);
        name->AddTextArg(kNameLineSize, false);
        name->AddTextArg(Localizable::SetLocalize(kind->LineNames()[0]));
        name->AddTextArg(Localizable::SetLocalize(kind->LineNames()[1]));
    } else {
        name = StretchedText(std::string(), kNameInset, kNameHeight, 1.0f, {0.0f, kPlateY}, w);
        // The kind's name is set as it comes and replaces the text that StretchedText passed
        // through MakeText.
        name->SetText(kind->Name());
    }
    // StretchedText set the pivot to the top edge, which would hang the name from -200 down to
    // -267. A centred pivot puts it at -166.5 to -233.5, inside the plate's -161.5 to -238.5.
    name->SetPivot(0.5f, 0.5f);
    name->SetAlignment(engine::TextAnchor::MiddleCenter);
    name->SetFontSize(kNameFontSize);
    name->SetColor(AppUtil::textColor);
    name->SetLineSpacing(kNameLineSpacing);
    name->Show();

    ImageBuilder sizeMark;
    sizeMark.SetSprite(SizeMarkSprite(kind->Size()));
    sizeMark.SetSizeBySprite();
    sizeMark.SetAnchor(0.5f, 1.0f);
    sizeMark.SetPosition(kSizeMarkPos);
    sizeMark.NonRaycastTarget(true);
    sizeMark.SetParent(w);
    sizeMark.Show();

    const auto& seasons = SeasonIcon::icons();
    // A season without an entry in the table simply shows no icon.
    if (const auto it = seasons.find(kind->Season()); it != seasons.end()) {
        SeasonIcon icon = it->second;
        ImageBuilder season;
        season.SetSprite(icon.Icon(), false);
        season.SetSize(kSeasonSize);
        season.SetAnchor(0.5f, 1.0f);
        season.SetPosition(kSeasonPos);
        season.NonRaycastTarget(true);
        season.SetParent(w);
        season.Show();
    }

    ImageBuilder circle;
    circle.SetSprite("circle");
    circle.SetSizeBySprite();
    circle.NonRaycastTarget(true);
    circle.SetParent(w);
    engine::GameObject* circleObject = circle.Show();
    // The picture follows the colour selected for this kind in the save. If the kind has no icon
    // name or the sprite is not found, the circle stays empty.
    const std::optional<SpriteName> iconName = kind->GetIcon(save->GetSelectColor(kind));
    if (std::shared_ptr<engine::Sprite> iconSprite = iconName ? MasterSprite(*iconName) : nullptr) {
        ImageBuilder flower;
        flower.SetSprite(iconSprite, false);
        flower.SetSize(Util::CalcInscribedSize(BuilderSprite::PixelSize(*iconSprite), kIconBox));
        flower.NonRaycastTarget(true);
        // The flower hangs on the circle, or straight on the window if the circle could not be
        // made.
        flower.SetParent(circleObject ? circleObject->transform() : w);
        flower.SetName("FlowerIcon");
        flower.Show();
    }

    ButtonBuilder check;
    check.SetImage("check");
    check.SetSizeBySprite();
    check.SetAnchor(0.5f, 0.0f);
    check.SetPivot(0.5f, 0.0f);
    check.SetPosition(kButtonPos);
    check.SetSound(std::string(SoundId::se01_sentaku));
    // The button takes down the whole panel, not just the window, so the panel does not stay
    // behind on the screen.
    check.WillDestroyOnClick(panel);
    check.SetParent(w);
    check.SetName("CheckButton");
    auto* button = check.Show<engine::Button>();

    const char* message = ChallengeText;
    // Opening the window counts as confirming a new kind: it becomes Challenging and its mark goes
    // out, while the message is the same as for a running challenge.
    switch (save->GetDailyFlowerState()) {
    case State::Unconfirmed:
        save->ChangeDailyFlowerState(State::Challenging, true);
        SetCheckMark(false);
        break;
    case State::Challenging: break;
    case State::Cleared:
        message = ClearedText;
        // The stamping runs on by itself while the rest of the window is built. It gets Refs
        // because the button and window may be destroyed during its waits.
        PushStampAsync(*kind, engine::Ref<engine::Button>(button), engine::Ref<engine::Transform>(w)).Forget();
        break;
    case State::Recieved:
        message = ReceivedText;
        // Already paid, so the stamp appears at its final scale with no animation and no second
        // payment.
        ShowStamp(1.0f, w);
        break;
    }

    auto text = StretchedText(message, kSideInset, kMessageHeight, 0.5f, {0.0f, kMessageY}, w);
    text->ResizeForBestFit();
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(AppUtil::textColor);
    text->SetName("Message");
    text->Show();
}

engine::Task<void> LuckyFlower::PushStampAsync(const FlowerKindOds& luckyFlower, engine::Ref<engine::Button> button,
                                               engine::Ref<engine::Transform> parent) {
    if (!parent) co_return;
    // Read before the first wait, so the reference to the kind is not needed after the coroutine
    // has been suspended.
    const int reward = luckyFlower.LuckyFlowerReward();
    // The garden button may be destroyed while the stamp plays; after the waits the object is
    // reached only through this Ref.
    const engine::Ref<LuckyFlower> self(this);
    // The check button stays off until the reward is paid, so pressing it cannot close the window
    // halfway through.
    if (button) button->SetInteractable(false);
    engine::GameObject* stamp = ShowStamp(kStartScale, parent.get());
    // A window closed mid-stamp pays nothing: the kind stays cleared and the
    // next opening stamps it again.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(parent->gameObject());
    try {
        co_await engine::Delay(kFirstWait, engine::DelayType::Scaled, engine::FramePhase::Update, token);
        // OutBack carries the scale slightly below 1 before it settles there, which gives the
        // stamp its press.
        if (stamp) engine::Tweens::Scale(stamp->transform(), 1.0f, kStampTime)->SetEase(engine::Ease::OutBack);
        // The wait covers the 0.6 second tween plus a 0.3 pause. With the 0.2 before it, the sound
        // comes at about 1.1 seconds and the payment at about 1.4.
        co_await engine::Delay(kStampTime + kAfterStampWait, engine::DelayType::Scaled, engine::FramePhase::Update,
                               token);
        SoundManager::Instance()->PlaySe(SoundId::se12_kaika);
        co_await engine::Delay(kAfterSoundWait, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (!parent) co_return;

    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(RewardText, true);
    dialog->AddTextArg(std::to_string(reward), false);
    dialog->Show();
    SaveDataManager* save = SaveDataManager::Instance();
    // Gold and state are written with no wait between them, so a closing window cannot leave the
    // gold paid and the kind still Cleared. The sum is made in 64 bits.
    save->SetGold(static_cast<std::int64_t>(save->GetGold()) + reward, true);
    // From here TodayKind goes by the limit again: if that passed while the reward was waiting,
    // the next opening draws a new kind.
    save->ChangeDailyFlowerState(State::Recieved, true);
    if (self) self->SetCheckMark(false);
    if (button) button->SetInteractable(true);
}

engine::GameObject* LuckyFlower::ShowStamp(float scale, engine::Transform* parent) {
    ImageBuilder ib;
    ib.SetSprite(StampSprite);
    ib.SetSizeBySprite();
    ib.SetScale(scale);
    ib.NonRaycastTarget(true);
    ib.SetParent(parent);
    ib.SetName(StampName);
    return ib.Show();
}

std::string LuckyFlower::LimitText(engine::TimeSpan remaining) {
    const double seconds = remaining.TotalSeconds();
    // Rounding up keeps zero for the moment nothing is left: 0.2 seconds still shows 00:00:01, and
    // 3661.2 becomes 3662, shown as 01:01:02. Negative time counts as zero.
    const long long whole = seconds > 0.0 ? static_cast<long long>(std::ceil(seconds)) : 0;
    char buffer[32];
    // Hours are not wrapped at a day, so 90000 seconds reads 25:00:00.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return buffer;
}

engine::Task<void> LuckyFlower::ShowLimitAsync(engine::Ref<engine::Text> text, engine::DateTime limit) {
    std::string shown;
    try {
        while (text) {
            const engine::TimeSpan remaining = limit - TimeUtil::GetCurrentTime(true);
            const std::string value = LimitText(remaining);
            // The loop runs every fixed step, but the text is touched only when the shown second
            // changes. The first pass always writes, since shown starts empty.
            if (value != shown) {
                text->SetText(value);
                shown = value;
            }
            // Tested after the text is written, so the countdown ends with 00:00:00 on display.
            if (remaining.TotalSeconds() <= 0.0) co_return;
            // The token belongs to the text's object, so destroying the text ends the wait with
            // the exception caught below.
            co_await engine::WaitForFixedUpdate(engine::GetCancellationTokenOnDestroy(text->gameObject()));
        }
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
}

void LuckyFlower::SetCheckMark(bool visible) {
    // The mark may be missing, for instance when its image could not be shown; the challenge then
    // goes on without it.
    if (dailyButtonCheckMark) dailyButtonCheckMark->SetActive(visible);
}

}  // namespace LocalApplication
