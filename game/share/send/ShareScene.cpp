/*
 * Turns one creature, or a gift taken from the history, into a named gift with a link and hands it
 * to the share sheet. Start joins the camera, the preview image and the wrapping panel through one
 * render texture; the panel then calls NameSelect, which fills record and picture and opens the
 * naming window. Name changes go through SetChosenName, so record and link stay in step.
 * ShareAsync makes the card, posts it and repeats until the player ends it. shareState decides
 * what Cancel does, and NameSelect and ShareAsync check a Ref after waiting because the scene may
 * be destroyed meanwhile.
 */
#include "game/share/send/ShareScene.h"

#include <utility>

#include "engine/async/CompletionSource.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/device/Clipboard.h"
#include "engine/device/FileContents.h"
#include "engine/device/Log.h"
#include "engine/device/ShareSheetPost.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "game/care/CarePreview.h"
#include "game/core/GameConst.h"
#include "game/core/Localizer.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilText.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/SharePicture.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/MenuEnvironment.h"
#include "game/photo/TextureUtil.h"
#include "game/share/ShareHelper.h"
#include "game/share/gift/GiftFactory.h"
#include "game/share/gift/PresentChecker.h"
#include "game/share/send/SharePhoto.h"
#include "game/share/send/wrapping/Wrapping.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

// A gift picture is 600 x 450 RGB: far below this.
constexpr std::size_t kMaxPictureBytes = 16u << 20;
constexpr int kStopPreviewFrames = 2;

void PlaySe(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

void ShowYesNo(const char* text, std::function<void()> yes, std::function<void()> no = {}) {
    // A tap beside the question does not answer it.
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo, false, true);
    dialog->SetText(text, true);
    dialog->SetButtonListener(DialogBuilder::YES, std::move(yes));
    if (no) dialog->SetButtonListener(DialogBuilder::NO, std::move(no));
    dialog->Show();
}

void ShowOk(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    dialog->Show();
}

// An id without a kind row gives an empty name instead of a crash, so callers may pass ids that
// come from saved gifts.
std::string KindName(int kindId) {
    const HedgehogOds* kind = HedgehogOds::GetData(kindId);
    return kind ? Localizer::Get(kind->Name()) : std::string();
}

}  // namespace

// Static because it has to be there before the scene's controller exists. OnDestroy clears it, so
// a later visit without a creature does not find the old one.
std::shared_ptr<Save::CharaHash> ShareScene::ShareChara;

ShareScene* ShareScene::Instance() { return Util::GetMain<ShareScene>(); }

// Ids from MixCharaNumber upwards have no row of their own and share the mixed one; an id below it
// is its own kind id.
int ShareScene::KindId(int charaId) { return charaId >= GameConst::MixCharaNumber ? HedgehogOds::MixCharaId : charaId; }

std::string ShareScene::ShareText(const std::string& shareLink) {
    return std::string(GameConst::HashTag) + "\n" + std::string(GameConst::PresentHashTag) + "\n" +
           Localizer::Get(PresentDownloadText) + "\n" + shareLink + "\n" + Localizer::Get(AppDownloadText) + "\n" +
           GameConst::DownloadUrl();
}

// Paired with OnDestroy, which switches the loader on again.
void ShareScene::Awake() {
    // A return from the share sheet must not restart the game meanwhile.
    PauseLoader::SetEnabledIfExisting(false);
}

void ShareScene::Start() {
    if (engine::RawImage* view = image.get()) {
        const engine::Rect rect = view->rectTransform()->rect();
        // The texture takes the size of the view, cut to whole pixels and at least 1 x 1, since a
        // rect that has no size yet would give an invalid texture. A 600 x 450 view gives a 600 x
        // 450 texture.
        const int width = std::max(1, static_cast<int>(rect.width));
        const int height = std::max(1, static_cast<int>(rect.height));
        renderTexture = std::make_shared<engine::RenderTexture>(width, height, 24);
        // A new texture has undefined content; clearing it keeps garbage off the screen until the
        // camera has drawn its first frame.
        engine::RenderDevice::PushRenderTarget(renderTexture.get());
        engine::RenderDevice::Clear(engine::Color::clear());
        engine::RenderDevice::PopRenderTarget();
        if (engine::Camera* camera = mainCamera.get()) camera->SetTargetTexture(renderTexture);
        view->SetTexture(renderTexture);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(SoundId::bgm_main, true);

    // The callbacks below hold a Ref and test it on each call, because the panel may still call
    // them when the scene is gone.
    const engine::Ref<ShareScene> self(this);
    if (Wrapping* panel = wrapping.get()) {
        // A null record tells NameSelect to make a new gift instead of sending an old one again.
        panel->onNameSelect = [self] {
            if (ShareScene* scene = self.get()) scene->NameSelect(nullptr).Forget();
        };
        panel->setCharaActive = [self](bool active) {
            if (ShareScene* scene = self.get()) scene->SetCharaActive(active);
        };
        // Usually needed when the panel has an image of its own; if it is the same object as
        // image, the texture was set above.
        if (engine::RawImage* camera = panel->cameraImage.get(); camera && camera != image.get())
            camera->SetTexture(renderTexture);
        if (ShareChara) panel->SetChara(ShareChara);
    }
    // Without a creature the scene was opened for a resend, so the wrapping panel is locked: there
    // is nothing to wrap until a history gift is chosen.
    if (ShareChara) {
        CarePreview::previewChara = ShareChara;
        StopPreviewAsync().Forget();
    } else if (engine::CanvasGroup* group = wrappingGroup.get()) {
        group->SetInteractable(false);
    }
    shareState = ShareState::Wrapping;
}

engine::Task<void> ShareScene::StopPreviewAsync() {
    // The wait is tied to this object's destruction, so the lines after it do not run on a scene
    // that is gone.
    auto wait = engine::DelayFrame(kStopPreviewFrames, engine::FramePhase::Update,
                                   engine::GetCancellationTokenOnDestroy(this));
    co_await wait;
    // The creature stands still for its picture.
    if (CarePreview* preview = chara.get(); preview && preview->anim()) preview->anim()->StopAnim(false);
}

void ShareScene::Update() {
    // The checks run from the most to the least local: Cancel does nothing under a web view or
    // while sharing, then closes the newest panel, then asks before giving up a gift being named,
    // and leaves at once from the wrapping step.
    if (MenuEnvironment::IsWebShowing() || shareState == ShareState::Sharing) return;
    if (!GameInput::IsDown("Cancel", false)) return;
    if (PanelBuilder::CloseNewestPanel()) return;
    if (shareState == ShareState::Naming) {
        CancelCheck();
        return;
    }
    Back();
}

void ShareScene::OnDestroy() {
    ShareChara = nullptr;
    CarePreview::previewChara = nullptr;
    PauseLoader::SetEnabledIfExisting(true);
    // The camera lets go of the texture before it is released, so it cannot draw into a dead
    // target.
    if (engine::Camera* camera = mainCamera.get()) camera->SetTargetTexture(nullptr);
    if (renderTexture) renderTexture->Release();
    renderTexture.reset();
    picture.reset();
}

// The reverse toggle follows the creature: with the creature hidden there is nothing to turn.
void ShareScene::SetCharaActive(bool active) {
    if (CarePreview* preview = chara.get()) preview->gameObject()->SetActive(active);
    if (engine::Toggle* toggle = reverseToggle.get()) toggle->SetInteractable(active);
}

// Both ways in end at the same naming window. A null shareData makes a gift from ShareChara,
// stores it and photographs it; a given one loads the picture kept under its PhotoPath. They
// differ on failure: a new gift goes on without a picture, a resend stops with a message.
engine::Task<void> ShareScene::NameSelect(ShareDataPtr shareData) {
    const engine::Ref<ShareScene> self(this);
    SaveDataManager* store = SaveDataManager::Instance();
    if (!store) co_return;
    std::shared_ptr<engine::Texture2D> shot;
    if (!shareData) {
        // The flag covers the time while the picture is being taken, when shareState is still
        // Wrapping; the state covers everything after the window has opened.
        if (makingGift_ || shareState != ShareState::Wrapping) co_return;
        Wrapping* panel = wrapping.get();
        const bool reverse = reverseToggle && reverseToggle->isOn();
        shareData = GiftFactory::Create(ShareChara, panel ? panel->WrappingIds() : std::vector<int>{}, reverse);
        if (!shareData) co_return;
        makingGift_ = true;
        // Kept before anything can fail: the gift may be sent again from
        // the history whatever happens next.
        store->AddShareHistory(shareData, true);
        SharePhoto* rig = photo.get();
        if (rig) {
            auto taken = rig->PhotoAsync(renderTexture, panel ? panel->BackgroundTexture() : nullptr);
            // The rig draws over later frames, so the scene may be destroyed before this resumes;
            // no member may be touched until self has been tested.
            shot = co_await taken;
            if (!self) co_return;
        }
        makingGift_ = false;
        if (!shot || !TextureUtil::SaveToPngFile(shot.get(), SharePicture::PhotoPath(*shareData)))
            engine::Log::Warning("the gift picture could not be kept");
    } else {
        // The size limit keeps a broken file from being read whole into memory; 600 x 450 pixels
        // of three bytes are 810,000 bytes even without compression.
        const engine::FileContents file = engine::FileContents::Load(SharePicture::PhotoPath(*shareData), kMaxPictureBytes);
        if (file.IsRead()) {
            shot = TextureUtil::LoadImage(file.bytes, engine::TextureFormat::RGB24);
            // A placeholder of 2 x 2 is what bytes that do not decode leave.
            if (shot && shot->width() <= 2) shot.reset();
        }
        if (!shot) {
            ShowOk(LoadFailedText);
            co_return;
        }
    }
    // The kind and default name below are read from the creature, so a record without one cannot
    // be named.
    if (!shareData->Chara) co_return;

    // At most one naming window is up: a resend chosen while another gift is being named replaces
    // that window.
    if (engine::GameObject* old = namingWindow.get()) engine::Object::Destroy(old);
    // record has to be set before SetChosenName, which makes no link without it.
    record = shareData;
    picture = shot;
    const int kindId = KindId(shareData->Chara->CharaId);
    defaultName = KindName(kindId);
    SetChosenName(defaultName);
    BuildNamingWindow(kindId);
    // Only the wrapping step moves on; a resend during a later step leaves the state as it was.
    if (shareState == ShareState::Wrapping) shareState = ShareState::Naming;
}

void ShareScene::SetChosenName(std::string name) {
    chosenName = std::move(name);
    if (!record) return;
    // The name goes into the record first because the link is made from the record; the other way
    // round the link would carry the previous name.
    GiftFactory::SetCharaName(*record, chosenName);
    // The link carries the name: one link for copy and share.
    link = PresentChecker::GetShareUrl(record);
    if (engine::InputField* field = linkField.get()) field->SetTextWithoutNotify(link);
    RefreshNamingName();
}

void ShareScene::SelectName(int index) {
    // The last toggle is the custom one and is refused here, as it needs a typed name. With three
    // toggles, 0 and 1 pass and 2 does not; with none, the bound is -1 and every index is refused.
    if (index < 0 || index >= static_cast<int>(nameToggles.size()) - 1) return;
    PlaySe(SoundId::se01_sentaku);
    SetChosenName(index < static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(index)] : defaultName);
    MakeCurrent(index);
}

void ShareScene::MakeCurrent(int index) {
    const int custom = static_cast<int>(nameToggles.size()) - 1;
    for (int i = 0; i < static_cast<int>(nameToggles.size()); ++i) {
        engine::Toggle* toggle = nameToggles[static_cast<std::size_t>(i)].get();
        if (!toggle) continue;
        // Set without notifying, or each change would come back through the toggles' own
        // listeners, such as CustomToggleChanged.
        toggle->SetIsOnWithoutNotify(i == index);
        // A current name cannot be tapped off; the custom one opens its
        // panel again instead.
        toggle->SetInteractable(i != index || i == custom);
    }
    currentToggle = index;
}

void ShareScene::CustomToggleChanged(bool on) {
    const int custom = static_cast<int>(nameToggles.size()) - 1;
    if (custom < 0) return;
    // Turning off while another toggle is current is just the result of a different choice and
    // must not open the panel.
    if (!on && currentToggle != custom) return;
    if (!on) {
        // Tapped while current: it stays on and the panel opens again.
        if (engine::Toggle* toggle = nameToggles.back().get()) toggle->SetIsOnWithoutNotify(true);
        previousToggle_ = -1;
    } else {
        // Remembered so that closing the panel without a name can go back: if 1 was current,
        // CustomPanelClosed makes 1 current again.
        previousToggle_ = currentToggle;
    }
    PlaySe(SoundId::se01_sentaku);
    OpenCustomName();
}

// The name is cut to MaxCharaNameLength first. An empty one changes nothing and leaves
// customEntered_ false, so closing the panel counts as giving up.
void ShareScene::EnterCustomName(const std::string& name) {
    const std::string entered = Util::TruncateLongString(name, GameConst::MaxCharaNameLength);
    if (entered.empty()) return;
    customEntered_ = true;
    SetChosenName(entered);
    const int custom = static_cast<int>(nameToggles.size()) - 1;
    if (currentToggle != custom) MakeCurrent(custom);
}

void ShareScene::CustomPanelClosed() {
    // Both values are copied and reset before the decision, so the next opening starts fresh on
    // either path. The chosen name needs no undoing, since it changes only when a name was
    // entered.
    const bool entered = customEntered_;
    customEntered_ = false;
    const int previous = previousToggle_;
    previousToggle_ = -1;
    if (entered || previous < 0) return;
    MakeCurrent(previous);
}

void ShareScene::Copy() {
    PlaySe(SoundId::se01_sentaku);
    if (!engine::Clipboard::SetText(ShareText(link))) engine::Log::Warning("the clipboard refused the share text");
}

void ShareScene::Share() {
    // One sheet at a time: the end question covers the window afterwards.
    if (!record || sharing_) return;
    // The pointers are passed along, so a resend that replaces record and picture does not switch
    // the gift being posted.
    ShareAsync(record, picture).Forget();
}

// The card is optional: without a rig, a card or a successful save, the post goes out with text
// alone. Both objects come in by value so they outlive the waits.
engine::Task<void> ShareScene::ShareAsync(ShareDataPtr shareData, std::shared_ptr<engine::Texture2D> sharePicture) {
    const engine::Ref<ShareScene> self(this);
    shareState = ShareState::Sharing;
    sharing_ = true;
    bool saved = false;
    if (SharePhoto* rig = photo.get()) {
        auto made = rig->CreateCardAsync(GiftFactory::FixedName(*shareData), sharePicture);
        std::shared_ptr<engine::Texture2D> card = co_await made;
        if (!self) co_return;
        if (card) {
            auto save = ShareHelper::Instance().SaveImage(card->EncodeToPNG());
            // The PNG bytes are already made, so the texture's memory need not be held while the
            // file is written.
            card.reset();
            saved = co_await save;
            if (!self) co_return;
        }
    }
    // Taken once, before the loop, so answering No and posting again hands out the same link.
    const std::string shareLink = PresentChecker::GetShareUrl(shareData);
    while (self) {
        engine::SharePost post;
        post.text = ShareText(shareLink);
        if (saved) post.imagePath = ShareHelper::imagePath();
        // Whatever the sheet answers, the end question follows.
        auto posted = ShareHelper::PostAsync(std::move(post));
        co_await posted;
        if (!self) co_return;
        // The two lambdas hold copies that share one result; the first answer counts and a later
        // TrySetResult has no effect.
        engine::CompletionSource<bool> answer;
        ShowYesNo(EndQuestion, [answer]() mutable { answer.TrySetResult(true); },
                  [answer]() mutable { answer.TrySetResult(false); });
        bool end = false;
        try {
            end = co_await answer;
        } catch (const engine::OperationCanceledException&) {
            // The question went without an answer.
            if (self) sharing_ = false;
            co_return;
        }
        if (!self) co_return;
        if (end) {
            sharing_ = false;
            BackScene();
            co_return;
        }
    }
}

void ShareScene::OpenHistory() {
    PlaySe(SoundId::se01_sentaku);
    ShowShareHistory();
    if (Wrapping* panel = wrapping.get()) panel->ResetAnimAsync().Forget();
}

void ShareScene::Back() {
    // A second tap during the fade would otherwise start another load.
    if (SceneLoader::isLoading()) return;
    PlaySe(SoundId::se04_cancel);
    BackScene();
}

// No gets no listener, so the player simply stays in the naming step.
void ShareScene::CancelCheck() { ShowYesNo(CancelQuestion, [] { BackScene(); }); }

void ShareScene::BackScene() {
    // Opened without a scene before it (a test world), the garden is the way out.
    std::optional<std::string> before = SceneLoader::beforeSceneName();
    if (!before || before->empty()) before = std::string(StagioScene::Garden);
    SceneLoader::LoadScene(*before, FadeTime);
}

// Static, because it may start in another scene whose objects disappear during the load; the
// record is held by value for the same reason.
engine::Task<void> ShareScene::ResendAsync(ShareDataPtr shareData) {
    if (!shareData) co_return;
    if (SceneLoader::currentSceneName() != StagioScene::Share) {
        auto loading = SceneLoader::LoadSceneAsync(std::string(StagioScene::Share), FadeTime);
        if (!co_await loading) co_return;
        // The scene's objects start on the next frame.
        co_await engine::NextFrame();
    }
    // Looked up after the load, since the controller does not exist before it.
    ShareScene* scene = Instance();
    if (!scene) co_return;
    auto naming = scene->NameSelect(std::move(shareData));
    co_await naming;
}

}  // namespace LocalApplication
