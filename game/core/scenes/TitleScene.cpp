/*
 * Runs the title screen: seasonal art with falling flowers, the tap that leads into the game, and
 * the popups for fetching a transferred save or handling a pending transfer. Start lays out the
 * pictures and launches the coroutines, all bound to a token that ends them with the component. A
 * tap checks the pending transfer first, then the terms, then loads "Loading". Both transfer
 * requests wait in AwaitAnswer with input switched off through the raycaster, which Update reads
 * too. Once a save is deleted or replaced, ResetCaches must run before the title is reloaded.
 */
#include "game/core/scenes/TitleScene.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Clipboard.h"
#include "engine/device/CultureInfo.h"
#include "engine/device/Log.h"
#include "engine/ui/Canvas.h"
#include "game/core/LocalizableString.h"
#include "game/core/NetworkUtil.h"
#include "game/core/NonLocalizable.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/core/scenes/TermsDialog.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/Support.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/InputFieldBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilLanguage.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {
namespace {

engine::Vector2 SpriteSize(const engine::Sprite& sprite) { return {sprite.rect().width, sprite.rect().height}; }

// The picture at that size; an image without a picture is switched off
// rather than drawn as a blank rectangle.
void ShowPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 size) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
    // The size is ignored when there is no picture, so callers may pass any value along with a
    // null sprite.
    if (sprite) static_cast<engine::RectTransform*>(image->transform())->SetSizeDelta(size);
}

std::string SupportId() { return Support::GetSupportId(SaveDataManager::Instance()->GetSupportNumber()); }

using TransferAnswer = TitleSceneServices::TransferAnswer;

constexpr const char* kFrameSprite = "icon_off_waku";
constexpr const char* kFieldFont = "Arial.ttf";
constexpr int kHoldingHours = 24;

// The popup's content object: destroying it closes the popup.
void ClosePopup(engine::RectTransform* window) {
    // A null window does nothing, so a button callback may pass a popup that has already been
    // destroyed.
    if (window && window->parent()) engine::Object::Destroy(window->parent()->gameObject());
}

// An OK dialog; onClosed runs however it is closed.
void ShowOk(const char* text, std::function<void()> onClosed = {}) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    if (onClosed) dialog->SetOnDestroy(std::move(onClosed));
    dialog->Show();
}

void AskYesNo(const char* text, std::function<void()> onYes) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(text, true);
    dialog->SetButtonListener(DialogBuilder::YES, std::move(onYes));
    dialog->Show();
}

std::shared_ptr<TextBuilder> WindowText(const std::string& text, int fontSize, engine::TextAnchor alignment,
                                        engine::Vector2 position, engine::Vector2 size) {
    auto label = std::make_shared<TextBuilder>(text, true);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(UiColors::textColor);
    label->SetPosition(position);
    label->SetSize(size);
    return label;
}

// The pending popup's two choices, either side of the centre.
void ShowPendingButton(const char* name, const char* label, float pivotX, float x, std::function<void()> action,
                       engine::Transform* window) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(kFrameSprite);
    button.SetSize(220.0f, 80.0f);
    button.SetLabel(label, 25);
    button.SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
    button.SetLabelColor(UiColors::textColor);
    // The pivot decides which edge x places. Pivot 1 at x -20 spans -240 to -20, pivot 0 at x 20
    // spans 20 to 240, so the two buttons never overlap.
    button.SetPivot(pivotX, 0.5f);
    button.SetPosition(x, -100.0f);
    button.SetAction(std::move(action));
    button.SetParent(window);
    button.Show();
}

engine::InputField* ShowEntryField(const char* name, engine::InputField::CharacterValidation validation,
                                   engine::InputField::InputType inputType, float y, engine::Transform* window) {
    InputFieldBuilder field(std::string{});
    field.SetName(name);
    field.SetSize(450.0f, 72.0f);
    field.SetPosition(0.0f, y);
    field.SetFontSize(30);
    field.SetFont(ResourceManager::GetBuiltinFont(kFieldFont));
    field.SetAlinment(engine::TextAnchor::MiddleCenter);
    field.SetColor(UiColors::textColor);
    field.SetCharValidation(validation);
    field.SetInputType(inputType);
    field.SetParent(window);
    return field.Show<engine::InputField>();
}

std::string UpperCase(std::string text) {
    // toupper is defined only for EOF and unsigned char values; without the inner cast a byte
    // above 127 could arrive as a negative number.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Spring is the fallback for the other seasons: it stands in for a season without art and fills
// the gaps of one that is incomplete. The result is null only when spring's own art is needed and
// there is none, so callers must test it.
std::shared_ptr<TitleSeason> TitleScene::SeasonArt(Season season) {
    auto art = TitleSeason::GetTitle(season);
    if (season == Season::Spring) return art;
    auto spring = TitleSeason::GetTitle(Season::Spring);
    if (!art) return spring;
    if (spring) art->FillMissingFrom(*spring);
    return art;
}

void TitleScene::Start() {
    // The title is never reloaded from the background.
    if (PauseLoader* loader = PauseLoader::Existing()) engine::Object::Destroy(loader->gameObject());
    SoundManager::Instance()->PlayBgm(SoundId::bgm_main, true);
    if (versionText) versionText->SetText("Ver." + engine::AppInfo::Version());
    if (supportIdText) {
        supportIdText->SetText(std::make_shared<LocalizableString>("サポートID:{0}"),
                               {std::make_shared<NonLocalizable>(SupportId())});
    }

    const std::shared_ptr<TitleSeason> art = SeasonArt(Season::GetRealSeason());
    // The canvas takes the screen's size once its scaler has run.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector2 canvasSize;
    if (background) {
        if (auto* root = dynamic_cast<engine::RectTransform*>(background->transform()->root()))
            canvasSize = {root->rect().width, root->rect().height};
    }
    // The coroutines below run on after Start returns and use this component's members. The token
    // stops them at their next wait once the component is destroyed.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    if (art) {
        ShowArt(*art, canvasSize);
        fallFlowers = art->Flowers();
    } else {
        engine::Log::Warning("TitleScene: no title art for the season, nor for spring");
        ShowArt(TitleSeason(), canvasSize);
        fallFlowers.clear();
    }
    UpdateLogo(art ? art : std::make_shared<TitleSeason>(), canvasSize, token).Forget();
    // The list is emptied, and fallFlowers set, before the call below: FallFlowers runs up to its
    // first wait inside that call and already fills the screen with flowers.
    fallers.clear();
    FallFlowers(token).Forget();
    for (const auto& restart : characters) RestartCharacter(restart, token).Forget();
}

engine::Task<void> TitleScene::RestartCharacter(std::function<void()> restart, engine::CancellationToken token) {
    // The callback is taken by value, so the coroutine still owns a copy when it resumes a frame
    // later.
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    if (restart) restart();
}

void TitleScene::ShowArt(const TitleSeason& art, engine::Vector2 canvasSize) {
    if (const auto& back = art.BackSprite()) {
        const engine::Vector2 size = SpriteSize(*back);
        // The larger ratio makes the picture cover the canvas, with the excess hanging over. A
        // 1000 x 1000 picture on a 750 x 1334 canvas takes max(0.75, 1.334) and becomes 1334 x
        // 1334; the smaller ratio would leave bare strips.
        const float scale = std::max(canvasSize.x / size.x, canvasSize.y / size.y);
        ShowPicture(background.get(), back, size * scale);
    } else {
        ShowPicture(background.get(), nullptr, {});
    }
    const auto& top = art.TopFrame();
    // The top frame is fitted to a box one and a half canvases high, 750 x 2001 on a 750 x 1334
    // canvas, while the bottom frame gets the plain canvas size.
    ShowPicture(topFrame.get(), top,
                top ? Util::CalcInscribedSize(SpriteSize(*top), {canvasSize.x, canvasSize.y * 1.5f}) : engine::Vector2{});
    const auto& bottom = art.BottomFrame();
    ShowPicture(bottomFrame.get(), bottom,
                bottom ? Util::CalcInscribedSize(SpriteSize(*bottom), canvasSize) : engine::Vector2{});
}

engine::Task<void> TitleScene::UpdateLogo(std::shared_ptr<TitleSeason> art, engine::Vector2 canvasSize,
                                          engine::CancellationToken token) {
    // Sets the logo at once and again after each change of language. The loop has no exit of its
    // own: it ends when the token cancels the wait. The canvas size is the one measured in Start
    // and is not measured again.
    while (true) {
        const auto sprite = art->GetLogoSprite();
        ShowPicture(logo.get(), sprite, sprite ? Util::CalcInscribedSize(SpriteSize(*sprite), canvasSize) : canvasSize);
        co_await engine::WaitUntilValueChanged([] { return Settings::Language(); }, engine::FramePhase::Update, token);
    }
}

engine::Task<void> TitleScene::FallFlowers(engine::CancellationToken token) {
    Util::Shuffle(offsets_);
    // Flowers start at 0.6 canvas heights above the centre and end as far below it, just outside
    // the visible half height of 0.5. The end line must be set before the loop that reads it.
    const float y = 0.6f * Util::GetMainCanvasSize().y;
    FlowerFaller::SetEndLine(-y);
    offsetIndex_ = 0;
    side_ = -1.0f;
    // Fills the whole fall at once so the screen does not start empty. With a canvas 1000 high, y
    // is 600 and the end line -600, so a runs from 0 to 1150 and makes 24 flowers, 50 apart.
    for (float a = 0.0f; y - a > FlowerFaller::endLine(); a += 50.0f) CreateFlower(y - a);
    while (true) {
        co_await engine::Delay(1.0, engine::DelayType::Scaled, engine::FramePhase::Update, token);
        CreateFlower(y);
    }
}

void TitleScene::CreateFlower(float height) {
    // Leaves before the offset and side advance, so a title without flower pictures just keeps
    // ticking in FallFlowers.
    if (fallFlowers.empty()) return;
    std::shared_ptr<engine::Sprite> sprite = Util::RandomChoice(fallFlowers);
    // Each offset is used once per shuffle, and the side flips with every flower, which spreads
    // them over both halves. Offset 100 on side -1 lands between -112 and -88.
    const float x = Util::RandomFloat(-12.0f, 12.0f) + offsets_[offsetIndex_] * side_;
    // Half the picture's height lifts the flower clear of the start line. For height 600 and a
    // picture 40 high, y falls between 630 and 650.
    const float y = height + Util::RandomFloat(10.0f, 30.0f) + sprite->rect().height / 2.0f;
    // A flower that has finished falling is started again instead of building another, so the list
    // does not grow by one each second. The target test passes over entries whose image is gone.
    const auto finished = std::find_if(fallers.begin(), fallers.end(), [](const FlowerFaller& f) { return f.IsFinished() && f.target; });
    if (finished != fallers.end()) {
        finished->Restart(std::move(sprite), x, y);
    } else {
        auto builder = std::make_shared<ImageBuilder>(sprite, false);
        builder->SetParent(flowersParent.get());
        builder->SetPosition(x, y);
        builder->SetSizeBySprite();
        builder->NonRaycastTarget(true);
        builder->SetRotation(Util::RandomFloat(-45.0f, 45.0f));
        if (auto* image = builder->Show<engine::Image>()) fallers.emplace_back(image);
    }
    ++offsetIndex_;
    side_ = -side_;
    // The index must return to 0 here, before the next call reads offsets_. The side is not reset,
    // so left and right keep alternating across the shuffle.
    if (offsetIndex_ == offsets_.size()) {
        Util::Shuffle(offsets_);
        offsetIndex_ = 0;
    }
}

void TitleScene::Update() {
    // Cancel closes a panel only when no web page is showing and the raycaster is on.
    // SetInput(false) therefore blocks this key along with the taps while a transfer request runs.
    const bool webShowing = TitleSceneServices::isWebShowing && TitleSceneServices::isWebShowing();
    if (!webShowing && raycaster && raycaster->enabled() && GameInput::IsDown("Cancel", false))
        PanelBuilder::CloseNewestPanel();
    // Counts down from the last entry; the test comes before the decrement, so an empty list is
    // left alone and the unsigned index never wraps inside the body.
    for (std::size_t i = fallers.size(); i-- > 0;) fallers[i].Fall();
}

void TitleScene::Click() {
    // The title stays alive during the fade-out, so further taps can still arrive; they are
    // dropped before the sound plays.
    if (SceneLoader::isLoading()) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    // A pending transfer comes before everything else: while there is one, a tap opens its popup
    // and never starts the game. An unset service counts as none pending.
    if (const auto pending = TitleSceneServices::pendingTransfer ? TitleSceneServices::pendingTransfer() : std::nullopt) {
        ShowPendingTransfer(*pending);
        return;
    }
    if (SaveDataManager::Instance()->IsProgressFlag(SaveDataManager::ProgressId::TermsAgree)) {
        OpenNextScene();
        return;
    }
    // The dialog's callback runs later, when this scene may be gone. The agreement is saved in
    // either case, but only a living scene goes on to load.
    engine::Ref<TitleScene> self(this);
    TermsDialog::Show([self] {
        SaveDataManager::Instance()->SetProgressFlag(SaveDataManager::ProgressId::TermsAgree, true, true);
        if (self) self->OpenNextScene();
    });
}

void TitleScene::OpenNextScene() { SceneLoader::LoadScene(StagioScene::Loading, SceneLoader::defaultTransitionTime); }

void TitleScene::OpenLanguageWindow() {
    if (SceneLoader::isLoading()) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    UIUtil::OpenLanguageWindow();
}

void TitleScene::CopySupportId() { engine::Clipboard::SetText(SupportId()); }

// Runs the registered resets in the order they were added, skipping empty ones. One added during
// the run waits for the next call, and entries stay registered afterwards. Call it after the save
// has been deleted or cleared, so nothing is refilled from the old data.
void TitleScene::ResetCaches() {
    Support::Reset();
    // A copy: a reset may add another.
    const auto resets = cacheResets_;
    for (const auto& reset : resets) {
        if (reset) reset();
    }
}

void TitleScene::AddCacheReset(std::function<void()> reset) { cacheResets_.push_back(std::move(reset)); }

}  // namespace LocalApplication

namespace LocalApplication {

// Adds the holding time in UTC and converts to local time last. Ticks for Monday 20:00 UTC give
// Tuesday 20:00 UTC, shown as Wednesday 05:00 on a device at UTC+9.
std::string TitleScene::DeadlineText(std::int64_t utcTicks) {
    const engine::DateTime deadline =
        engine::DateTime(utcTicks, engine::DateTimeKind::Utc).AddHours(kHoldingHours).ToLocalTime();
    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture();
    return culture.FormatShortDate(deadline) + " " + culture.FormatShortTime(deadline);
}

// Shows the code, read-only, with its deadline and two ways out: cancel the transfer or start a
// new game. Each asks once more before acting.
void TitleScene::ShowPendingTransfer(const TitleSceneServices::PendingTransfer& pending) {
    engine::RectTransform* window = UIUtil::OpenPopupWindow(600.0f, 500.0f, false, true);
    if (!window) return;
    window->gameObject()->SetName(kPendingWindow);

    InputFieldBuilder code(pending.code);
    code.SetName(kPendingCode);
    code.SetReadOnly(true);
    code.SetAnchor(0.5f, 1.0f);
    code.SetPosition(0.0f, -90.0f);
    code.SetSize(450.0f, 80.0f);
    code.SetFontSize(30);
    code.SetAlinment(engine::TextAnchor::MiddleCenter);
    code.SetColor(UiColors::textColor);
    code.SetParent(window);
    code.Show();

    auto deadline = WindowText("引き継ぎコード有効期限\n{0}", 25, engine::TextAnchor::MiddleCenter, {0.0f, 20.0f},
                               {550.0f, 180.0f});
    deadline->SetWordWrap(engine::HorizontalWrapMode::Wrap);
    deadline->AddTextArg(DeadlineText(pending.utcTicks), false);
    deadline->SetParent(window);
    deadline->Show();

    engine::Ref<TitleScene> self(this);
    ShowPendingButton(kCancelButton, "キャンセル", 1.0f, -20.0f, [self] {
        AskYesNo(cancelAskText, [self] {
            if (self) self->CancelTransfer();
        });
    }, window);
    ShowPendingButton(kNewGameButton, "新しくはじめる", 0.0f, 20.0f, [] {
        // The order matters: the save goes first, then the caches and the transfer state that
        // belong to it, and only then does the reload run Start on the new state. Nothing here
        // needs the scene object, so no reference is captured.
        AskYesNo(newGameAskText, [] {
            // The save files only: albums and photos stay, as on a restore.
            SaveDataManager::Instance()->Delete(true);
            ResetCaches();
            if (TitleSceneServices::renewTransferState) TitleSceneServices::renewTransferState();
            SceneLoader::Reload(SceneLoader::defaultTransitionTime);
        });
    }, window);
}

void TitleScene::SetInput(bool on) {
    if (raycaster) raycaster->SetEnabled(on);
}

// Waits for the first of three events: the answer, the time limit or the end of this component. It
// returns the answer, or nothing on a timeout, and throws when the component is destroyed, so the
// calling flow never goes on to touch a dead scene.
engine::Task<std::optional<TitleSceneServices::TransferAnswer>> TitleScene::AwaitAnswer(
    std::function<TitleSceneServices::StopRequest(TitleSceneServices::AnswerCallback)> start) {
    engine::CompletionSource<TransferAnswer> answer;
    TitleSceneServices::StopRequest stop;
    // The Try calls let whichever event comes first settle the result, and the later ones change
    // nothing. An answer given inside start itself is kept until the co_await below.
    if (start) stop = start([answer](TransferAnswer value) mutable { answer.TrySetResult(value); });
    if (!start) answer.TrySetResult(TransferAnswer::Failed);
    const engine::CancellationToken destroyed = engine::GetCancellationTokenOnDestroy(this);
    engine::CancellationTokenSource limit = engine::CancellationTokenSource::CreateLinkedTokenSource({destroyed});
    // Real time, so the limit does not depend on the game's time scale.
    limit.CancelAfter(kRequestSeconds, engine::DelayType::Realtime);
    const engine::CancellationTokenRegistration registration =
        limit.Token().Register([answer]() mutable { answer.TrySetCanceled(); });
    std::optional<TransferAnswer> result;
    try {
        result = co_await answer;
    } catch (const engine::OperationCanceledException&) {
        // A late answer must change nothing: the request stops here.
        if (stop) stop();
        // The limit and the destruction both arrive as the same exception; the component's own
        // token tells them apart.
        if (destroyed.IsCancellationRequested()) throw;
    }
    co_return result;
}

void TitleScene::CancelTransfer() { CancelTransferFlow().Forget(); }

// Input is off from the request to the answer. If the scene is destroyed meanwhile, the await
// throws and nothing after it runs.
engine::Task<void> TitleScene::CancelTransferFlow() {
    SetInput(false);
    const std::optional<TransferAnswer> answer = co_await AwaitAnswer(TitleSceneServices::cancelTransfer);
    // A timeout leaves the optional empty, which equals none of the answers and so ends in the
    // last branch with the general failure text.
    if (answer == TransferAnswer::Success) {
        ShowOk(cancelDoneText, [] { SceneLoader::Reload(SceneLoader::defaultTransitionTime); });
    } else if (answer == TransferAnswer::NetworkError) {
        ShowOk(networkText);
    } else {
        ShowOk(cancelFailedText);
    }
    SetInput(true);
}

void TitleScene::ClickDataTransfer() {
    if (SceneLoader::isLoading()) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    engine::RectTransform* window = UIUtil::CreatePopupWindow(600.0f, 600.0f, false, false);
    if (!window) return;
    window->gameObject()->SetName(kTransferWindow);

    auto request = WindowText(
        "データの引き継ぎを行います\n引き継ぎコードとパスワードを入力してください\n<color=#ff3e3d>※アルバム内のデータは引き継ぎされません</color>",
        25, engine::TextAnchor::MiddleCenter, {0.0f, -120.0f}, {500.0f, 180.0f});
    request->SetAnchor(0.5f, 1.0f);
    request->ResizeForBestFit();
    request->SetParent(window);
    request->Show();
    auto codeLabel = WindowText("引き継ぎコード", 20, engine::TextAnchor::MiddleLeft, {0.0f, 60.0f}, {450.0f, 50.0f});
    codeLabel->SetParent(window);
    codeLabel->Show();
    // The confirm button reads the fields long after this method has returned, so it holds
    // references that turn null if a field is destroyed.
    engine::Ref<engine::InputField> code(ShowEntryField(kCodeField, engine::InputField::CharacterValidation::EmailAddress,
                                                        engine::InputField::InputType::Standard, 5.0f, window));
    auto passwordLabel =
        WindowText("パスワード", 20, engine::TextAnchor::MiddleLeft, {0.0f, -65.0f}, {450.0f, 50.0f});
    passwordLabel->ResizeForBestFit();
    passwordLabel->SetParent(window);
    passwordLabel->Show();
    engine::Ref<engine::InputField> password(ShowEntryField(kPasswordField,
                                                            engine::InputField::CharacterValidation::Alphanumeric,
                                                            engine::InputField::InputType::Password, -120.0f, window));
    if (code) code->Select();

    engine::Ref<TitleScene> self(this);
    engine::Ref<engine::RectTransform> popup(window);
    ButtonBuilder confirm;
    confirm.SetName(kConfirmButton);
    confirm.SetImage("check");
    confirm.SetSizeBySprite();
    confirm.SetAnchor(0.5f, 0.0f);
    confirm.SetPivot(0.0f, 0.0f);
    confirm.SetPosition(10.0f, 30.0f);
    confirm.SetAction([self, popup, code, password] {
        // The texts are copied out first, because closing the popup destroys the fields that hold
        // them.
        const std::string id = code ? code->text() : std::string();
        const std::string typed = password ? password->text() : std::string();
        ClosePopup(popup.get());
        if (id.empty()) {
            ShowOk(transferFailedText);
        } else if (!NetworkUtil::IsNetworkConnected()) {
            ShowOk(networkText);
        } else if (self) {
            // Only the code is put in upper case, "ab12" becoming "AB12"; the password goes out
            // exactly as typed, even when empty.
            self->Load(UpperCase(id), typed);
        }
    });
    confirm.SetParent(window);
    confirm.Show();

    ButtonBuilder close;
    close.SetName(kCloseButton);
    close.SetImage("close_00");
    close.SetSizeBySprite();
    close.SetSound(std::string(SoundId::se04_cancel));
    close.SetAnchor(0.5f, 0.0f);
    close.SetPivot(1.0f, 0.0f);
    close.SetPosition(-10.0f, 30.0f);
    close.SetAction([popup] { ClosePopup(popup.get()); });
    close.SetParent(window);
    close.Show();
}

void TitleScene::Load(std::string id, std::string password) { LoadFlow(std::move(id), std::move(password)).Forget(); }

engine::Task<void> TitleScene::LoadFlow(std::string id, std::string password) {
    SetInput(false);
    const engine::DateTime utcNow = TimeUtil::GetCurrentTime(false);
    std::function<TitleSceneServices::StopRequest(TitleSceneServices::AnswerCallback)> start;
    // Without the service, start stays empty; AwaitAnswer then reports Failed at once and the
    // player sees the failure text.
    if (TitleSceneServices::sendCode) {
        start = [id, password, utcNow](TitleSceneServices::AnswerCallback onAnswer) {
            return TitleSceneServices::sendCode(id, password, utcNow, std::move(onAnswer));
        };
    }
    const std::optional<TransferAnswer> answer = co_await AwaitAnswer(std::move(start));
    if (answer == TransferAnswer::Success) {
        // The fetched files are written: the next access reads them.
        SaveDataManager::Instance()->Clear();
        // Must follow Clear, so that whatever the caches rebuild comes from the fetched files. The
        // title itself shows the old values until closing the dialog reloads it.
        ResetCaches();
        ShowOk(transferDoneText, [] { SceneLoader::Reload(SceneLoader::defaultTransitionTime); });
    } else if (answer == TransferAnswer::NetworkError) {
        ShowOk(networkText);
    } else if (answer == TransferAnswer::VersionError) {
        ShowOk(upperVersionText);
    } else {
        ShowOk(transferFailedText);
    }
    // Reached after every outcome except the scene's destruction, so a failed attempt can be
    // repeated.
    SetInput(true);
}

}  // namespace LocalApplication
