/*
 * Builds the window that asks twice for a password, issues a transfer code with it and shows both
 * to the player. The issue button checks the entries and starts UploadData, which loads the
 * device's TransferState, asks the shared NCMBSaveLoad through CreateCode, and then opens either
 * the result window or the failure dialog. The state is shared with the running issue, so the new
 * code is read from it only after success. Canvas input and the pause loader are off during the
 * wait; input returns after either outcome, the pause loader only after a failure, since success
 * goes on to the title.
 */
#include "game/share/transfer/window/AppUtilTransfer.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/device/Log.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "game/core/NetworkUtil.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/share/transfer/TransferState.h"
#include "game/share/transfer/Util.h"
#include "game/share/transfer/window/NCMBSettings.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/InputFieldBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

using NCMBVK::DataTransfer::CreateCodeResult;
using NCMBVK::DataTransfer::NCMBSaveLoad;
using NCMBVK::DataTransfer::TransferState;

void ShowOk(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    dialog->Show();
}

// The one-line captions leave fit off; the four-line note of the result window turns it on so that
// it wraps and is sized to its box.
void ShowText(const std::string& text, int fontSize, engine::TextAnchor alignment, engine::Vector2 position,
              engine::Vector2 size, engine::Transform* window, bool fit = false) {
    TextBuilder label(text, true);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(UiColors::textColor);
    label.SetPosition(position);
    label.SetSize(size);
    if (fit) {
        label.SetWordWrap(engine::HorizontalWrapMode::Wrap);
        label.ResizeForBestFit();
    }
    label.SetParent(window);
    label.Show();
}

// A field of letters and digits, as the password rule reads them.
engine::InputField* ShowPasswordField(const char* name, float y, engine::Transform* window) {
    // This validation is narrower than IsValidPassword, which only counts characters. The limit
    // uses the same constant as that rule, so the two stay in step; the minimum of 4 is not
    // enforced while typing, only when the button is pressed.
    InputFieldBuilder field(std::string{});
    field.SetName(name);
    field.SetSize(450.0f, 70.0f);
    field.SetPosition(0.0f, y);
    field.SetFontSize(30);
    field.SetAlinment(engine::TextAnchor::MiddleCenter);
    field.SetColor(UiColors::textColor);
    field.SetCharValidation(engine::InputField::CharacterValidation::Alphanumeric);
    field.SetLimit(NCMBVK::Util::PasswordMaxLength);
    field.SetParent(window);
    return field.Show<engine::InputField>();
}

void ShowReadOnlyField(const char* name, const std::string& text, float y, engine::Transform* window) {
    InputFieldBuilder field(text);
    field.SetName(name);
    field.SetReadOnly(true);
    field.SetSize(450.0f, 80.0f);
    field.SetPosition(0.0f, y);
    field.SetFontSize(30);
    field.SetAlinment(engine::TextAnchor::MiddleCenter);
    field.SetColor(UiColors::textColor);
    field.SetParent(window);
    field.Show();
}

// Switching the raycaster off leaves the canvas drawn while touches find no target. Without a
// canvas or raycaster the call does nothing. It is a plain switch, not a counter, so one call with
// true undoes several with false.
void SetCanvasInput(bool on) {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    auto* raycaster = canvas ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
    if (raycaster) raycaster->SetEnabled(on);
}

// The issue's result, or none when the limit passes first (the issue is
// then stopped, so a late answer changes nothing).
engine::Task<std::optional<CreateCodeResult>> CreateCode(NCMBSaveLoad& saveLoad, std::shared_ptr<TransferState> state,
                                                         std::string password) {
    // The component's callback and the time limit race to settle this one answer; the TrySet calls
    // let the first win and the later one pass without effect. Each lambda holds its own copy, so
    // a callback that arrives after this coroutine has ended does not reach into its dead frame.
    engine::CompletionSource<CreateCodeResult> answer;
    // Only here, before the first wait: the component may be gone after it.
    saveLoad.CreateCode(std::move(state), std::move(password),
                        [answer](CreateCodeResult result) mutable { answer.TrySetResult(result); });
    // Real time, so the 30 seconds run on even when game time is paused or scaled.
    engine::CancellationTokenSource limit;
    limit.CancelAfter(kUploadSeconds, engine::DelayType::Realtime);
    const engine::CancellationTokenRegistration registration =
        limit.Token().Register([answer]() mutable { answer.TrySetCanceled(); });
    std::optional<CreateCodeResult> result;
    try {
        // A passed limit leaves this wait as an exception and result stays empty. Otherwise result
        // holds whatever the component reported, failures included.
        result = co_await answer;
    } catch (const engine::OperationCanceledException&) {
        // The component is looked up again rather than reached through saveLoad, and null here
        // means there is nothing left to stop.
        if (NCMBSaveLoad* running = NCMBSettings::Running()) running->StopCreateCode();
    }
    co_return result;
}

// Null when the popup does not open; UploadData then takes its failure path.
engine::RectTransform* ShowResultWindow(const std::string& code, const std::string& password) {
    engine::RectTransform* window = UIUtil::OpenPopupWindow(600.0f, 600.0f, false, true);
    if (!window) return nullptr;
    window->gameObject()->SetName(kResultWindow);
    ShowText("引き継ぎコード", 20, engine::TextAnchor::MiddleLeft, {0.0f, 230.0f}, {450.0f, 50.0f}, window);
    ShowReadOnlyField(kResultCode, code, 170.0f, window);
    ShowText("パスワード", 20, engine::TextAnchor::MiddleLeft, {0.0f, 90.0f}, {450.0f, 50.0f}, window);
    ShowReadOnlyField(kResultPassword, password, 30.0f, window);
    // The 24 hours are fixed text, not read from the component's holding hours, so a change to
    // that setting needs a change here too.
    ShowText("タイトル画面の<color=#ff3e3d>【データ引継ぎ】</color>から\nこのコードとパスワードを\n新しい端末で入力してください\n期限は今から24時間となります",
             25, engine::TextAnchor::MiddleCenter, {0.0f, -100.0f}, {550.0f, 180.0f}, window, true);
    return window;
}

}  // namespace

engine::RectTransform* OpenTransferWindow() {
    engine::RectTransform* window = UIUtil::OpenPopupWindow(550.0f, 750.0f, false, true);
    if (!window) return nullptr;
    window->gameObject()->SetName(kTransferWindow);
    TextBuilder intro(
        "データを移行するための\n引き継ぎコードを発行します\n引き継ぎコード発行のためのパスワードを\n入力してください\n<color=#ff3e3d>発行した内容はメモやスクリーンショットで\n大切に保管してください</color>",
        true);
    intro.SetFontSize(25);
    intro.SetAlignment(engine::TextAnchor::MiddleCenter);
    intro.SetColor(UiColors::textColor);
    intro.SetAnchor(0.5f, 1.0f);
    intro.SetPivot(0.5f, 1.0f);
    intro.SetPosition(0.0f, -50.0f);
    intro.SetSize(500.0f, 240.0f);
    intro.SetWordWrap(engine::HorizontalWrapMode::Wrap);
    intro.ResizeForBestFit();
    intro.SetParent(window);
    intro.Show();
    ShowText("パスワード(半角英数字4～16文字)", 20, engine::TextAnchor::MiddleLeft, {0.0f, 60.0f}, {450.0f, 40.0f},
             window);
    ShowText("再度入力してください", 20, engine::TextAnchor::MiddleLeft, {0.0f, -70.0f}, {450.0f, 50.0f}, window);
    // References rather than raw pointers, because the action runs frames later, when a field may
    // be gone. A lost field then reads as an empty password, which the length rule refuses.
    const engine::Ref<engine::InputField> first(ShowPasswordField(kPasswordField, -10.0f, window));
    const engine::Ref<engine::InputField> second(ShowPasswordField(kPasswordAgainField, -130.0f, window));

    ButtonBuilder issue;
    issue.SetName(kIssueButton);
    issue.SetImage("icon_on_waku");
    issue.SetSize(400.0f, 70.0f);
    // Standing on its line, clear of the close button below it.
    issue.SetAnchor(0.5f, 0.0f);
    issue.SetPivot(0.5f, 0.0f);
    issue.SetPosition(0.0f, 100.0f);
    issue.SetLabel("引き継ぎコード発行", 25);
    issue.SetLabelColor(UiColors::textColor);
    issue.SetLabelOutline(OutlineType::RichOutline, engine::Color::white(), 2.0f);
    issue.SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
    issue.LabelResizeForBestFit();
    issue.SetAction([first, second] {
        const std::string password = first ? first->text() : std::string();
        const std::string again = second ? second->text() : std::string();
        // Length and match share one message: "abc" twice fails on length, "abc1" with "abc2" on
        // the comparison, and "abc1" twice goes on to the network check. The cheap local checks
        // come first, so the service is not asked for an entry that cannot pass.
        if (!NCMBVK::Util::IsValidPassword(password) || password != again) {
            ShowOk(kPasswordText);
        } else if (!NetworkUtil::IsNetworkConnected()) {
            ShowOk(kNetworkText);
        } else {
            // The action does not wait for the task; UploadData reports its own outcome through
            // its windows.
            UploadData(password).Forget();
        }
    });
    issue.SetParent(window);
    issue.Show();
    return window;
}

// The password is taken by value because the coroutine outlives the button action that passed it;
// a reference would dangle after the first wait.
engine::Task<void> UploadData(std::string password) {
    SetCanvasInput(false);
    auto state = std::make_shared<TransferState>();
    // The result can be ignored: false means only that a fresh state could not be saved, and the
    // state in memory is still there for the issue to use.
    state->Load();
    // Off before the service is asked, so a return from the background does not reload the game in
    // the middle of the issue.
    PauseLoader::SetEnabledIfExisting(false);
    std::optional<CreateCodeResult> result;
    if (NCMBSaveLoad* saveLoad = GetNcmbSaveLoad()) result = co_await CreateCode(*saveLoad, state, password);
    // Input has to be back before the result window or the dialog opens, since the player must
    // close it.
    SetCanvasInput(true);
    // An empty optional is unequal to Success, so a passed limit, a missing component and a
    // reported failure all end with a null window.
    engine::RectTransform* window =
        result == CreateCodeResult::Success ? ShowResultWindow(state->TransferCode(), password) : nullptr;
    if (!window) {
        // Back in the game: a return from the background reloads it again.
        PauseLoader::SetEnabledIfExisting(true);
        ShowOk(kUploadFailedText);
        co_return;
    }
    // The window pointer must not be used past this wait, as the object is destroyed by then.
    co_await engine::WaitUntilDestroy(window->gameObject());
    co_await engine::NextFrame(engine::FramePhase::Update);
    SceneLoader::LoadScene(StagioScene::Title, SceneLoader::defaultTransitionTime);
}

// Tries the object already in the scene, then the template, then one built in code. A found object
// that lacks the component is passed over and a new one is made.
NCMBSaveLoad* GetNcmbSaveLoad() {
    if (engine::GameObject* found = engine::GameObject::Find(NCMBSettings::kName)) {
        if (auto* settings = found->GetComponent<NCMBSettings>()) return settings->saveLoad();
    }
    // The template when the bundle delivers it, else the same object made here.
    engine::GameObject* made = Util::Instantiate(PrefabId::NCMBSettings);
    if (!made) made = NCMBSettingsPrefab::Create(nullptr);
    auto* settings = made->GetComponent<NCMBSettings>();
    // Covers an instance that comes without the component, so settings is set before its use
    // below.
    if (!settings) settings = made->AddComponent<NCMBSettings>();
    // Both the lookup above and NCMBSettings::Running search by this name. A copy left under
    // another name would not be found again, and the next call would make a second component.
    made->SetName(NCMBSettings::kName);
    engine::Object::DontDestroyOnLoad(made);
    return settings->saveLoad();
}

}  // namespace LocalApplication::AppUtil
