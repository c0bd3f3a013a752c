/*
 * Plays the result of an arrangement as one long coroutine and then lets the player share its
 * photo. ShowResultAsync takes the photo while the screen is faded out, fades back in to rolling
 * digits and a spotlight, lifts the curtain, shows the score and its stars, and last of all
 * enables the buttons. DrumRollAsync runs beside it and is stopped through changePointText.
 * TakePhotoAsync leaves its picture in photo, which the share and mail methods write out through
 * SavePhotoAsync before posting. As the object can be destroyed during a wait, the coroutines use
 * a Ref to themselves, a token cancelled on destruction, or both.
 */
#include "game/photo/arrangement/ArragementResult.h"

#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/care/CarePreview.h"
#include "game/core/GameConst.h"
#include "game/core/Localizer.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/data/master/ArrangementThemeOds.h"
#include "game/photo/ScreenShot.h"
#include "game/photo/arrangement/ArrangementScene.h"
#include "game/photo/arrangement/ArrangementScore.h"
#include "game/photo/arrangement/ArrangementSpotlight.h"
#include "game/share/ShareHelper.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/Transition.h"

namespace LocalApplication {
namespace {

constexpr engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.2f};
constexpr int kDrumRollFrames = 3;
constexpr float kAfterSpotlight = 0.3f;
constexpr float kMinSuspense = 0.3f;
constexpr float kMaxSuspense = 1.2f;
constexpr float kStarSeconds = 0.5f;
constexpr float kStarPause = 0.6f;

engine::Task<void> Fade(bool out) {
    Transition* transition = Transition::Instance();
    if (!transition) co_return;
    auto fade = out ? transition->FadeoutTask(ArragementResult::FadeTime) : transition->FadeinTask(ArragementResult::FadeTime);
    co_await fade;
}

}  // namespace

// The hash is taken by value, so the coroutine keeps it alive until the score is worked out near
// the end. IsShowing is set before the first wait and is not cleared here.
engine::Task<void> ArragementResult::ShowResultAsync(std::shared_ptr<Save::CharaHash> charaHash) {
    const engine::Ref<ArragementResult> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    IsShowing = true;
    scene = Util::GetMain<ArrangementScene>();
    auto fadeOut = Fade(true);
    co_await fadeOut;
    if (!self) co_return;
    // Switched on only after the fade-out, so the screen is covered while the photo is being set
    // up.
    gameObject()->SetActive(true);

    auto shot = TakePhotoAsync();
    co_await shot;
    if (!self) co_return;

    // Must be true before the drum roll starts, or its loop would end at once.
    changePointText = true;
    DrumRollAsync().Forget();
    PlaceCurtain();
    // Without a photo the image keeps the texture it had.
    if (engine::RawImage* image = charaImage.get(); image && photo) image->SetTexture(photo);

    PanelBuilder dim;
    dim.SetColor(kDimColor);
    engine::GameObject* panel = dim.Show();
    engine::Task<void> spotlight =
        ArrangementSpotlight::PlayAsync(panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr);
    auto fadeIn = Fade(false);
    co_await fadeIn;
    co_await spotlight;
    if (!self) co_return;
    // The dim panel has to last until the spotlight is over, since the spotlight plays on its
    // rect.
    if (panel) engine::Object::Destroy(PanelBuilder::PanelRoot(panel));

    auto pause = engine::Delay(kAfterSpotlight, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    co_await pause;
    if (engine::RectTransform* rect = curtain.get()) {
        const engine::Ref<engine::RectTransform> target(rect);
        // The curtain rises by its pivot alone. With its position unchanged, moving the pivot from
        // the top edge (1) to the bottom edge (0) lifts the rect by its own full height.
        engine::Tweens::To<float>(
            [target](float y) {
                if (engine::RectTransform* r = target.get()) r->SetPivot({r->pivot().x, y});
            },
            1.0f, 0.0f, CurtainSeconds)
            ->SetTarget(rect);
    }
    // The tween is not awaited, so this wait covers its 1.5 seconds plus a random 0.3 to 1.2: the
    // score comes 1.8 to 2.7 seconds after the curtain starts.
    auto suspense = engine::Delay(CurtainSeconds + Util::RandomFloat(kMinSuspense, kMaxSuspense),
                                  engine::DelayType::Scaled, engine::FramePhase::Update, token);
    co_await suspense;
    if (!self) co_return;

    ArrangementScene* owner = scene.get();
    const ArrangementThemeOds* theme = owner ? owner->arrangementTheme : nullptr;
    const int score = theme ? ArrangementScore::Score(charaHash, *theme) : 0;
    // Cleared before the score is written. The roll tests the flag on waking, before it writes
    // again, so no random number can replace the score.
    changePointText = false;
    if (engine::Text* text = pointText.get()) text->SetText(ArrangementScore::Format(score));
    // Waits as many frames as the roll sleeps between numbers, giving it time to wake and end.
    auto settle = engine::DelayFrame(kDrumRollFrames, engine::FramePhase::Update, token);
    co_await settle;
    if (!self) co_return;

    // With no theme the score is 0 and one star is still shown.
    const int stars = theme ? ArrangementScore::GetStars(score, theme->StarPoints()) : 1;
    // Bounded by the images as well as the stars: 5 stars with 3 images light 3. Each star grows
    // for 0.5 seconds and the next follows after 0.6, so they appear one by one.
    for (int i = 0; i < stars && i < static_cast<int>(starImages.size()); ++i) {
        if (engine::GameObject* star = starImages[static_cast<std::size_t>(i)].get()) {
            star->SetActive(true);
            engine::Tweens::Scale(star->transform(), engine::Vector3(1.0f, 1.0f, 1.0f), kStarSeconds);
        }
        auto wait = engine::Delay(kStarPause, engine::DelayType::Scaled, engine::FramePhase::Update, token);
        co_await wait;
        if (!self) co_return;
    }
    if (engine::GameObject* buttons = buttonsParent.get()) buttons->SetActive(true);
}

// Poses the creature, renders it through its own camera into a texture and keeps the result in
// photo. With no camera it returns early and photo stays as it was.
engine::Task<void> ArragementResult::TakePhotoAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    CarePreview* chara = charaAnime.get();
    if (chara && chara->anim()) chara->anim()->ChangeAnim(chara->FacingAnimation(PhotoAnimation));
    // Gives the changed animation a frame to take effect before the shot.
    auto frame = engine::NextFrame(engine::FramePhase::Update, token);
    co_await frame;
    engine::Camera* cam = charaCamera.get();
    if (!cam) co_return;
    auto target = std::make_shared<engine::RenderTexture>(PhotoWidth, PhotoHeight, 24);
    if (chara) {
        const engine::Transform* body = chara->anim() ? chara->anim()->transform() : chara->transform();
        // The camera's own position serves as an offset from the creature: a camera at (0, 1, -10)
        // and a body at (5, 0, 0) give (5, 1, -10). The sum is written back, so a second call
        // would add the body's position again.
        cam->transform()->SetPosition(cam->transform()->position() + body->position());
    }
    cam->SetTargetTexture(target);
    cam->SetEnabled(true);
    auto capture = ScreenShot::TakeScreenShotAsync(PhotoWidth, PhotoHeight, cam, engine::TextureFormat::ARGB32);
    try {
        photo = co_await capture;
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on so that the whole sequence stops; the handler below would turn
        // it into a missing photo.
        throw;
    } catch (const std::exception&) {
        // No picture: the result goes on without one.
        photo = nullptr;
    }
    // The new picture has not been written yet, so the next share must save it.
    savedPhoto = false;
    // Looked up again, as the camera may have gone during the capture. Detaching the texture stops
    // the camera from drawing into it.
    if (engine::Camera* still = charaCamera.get()) {
        still->SetTargetTexture(nullptr);
        still->SetEnabled(false);
    }
}

engine::Task<void> ArragementResult::DrumRollAsync() {
    const engine::Ref<ArragementResult> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // The Ref is tested first, so the flag is not read from a destroyed object.
    while (self && changePointText) {
        if (engine::Text* text = pointText.get()) text->SetText(ArrangementScore::Format(Util::RandomInt(0, 9999)));
        auto wait = engine::DelayFrame(kDrumRollFrames, engine::FramePhase::Update, token);
        co_await wait;
    }
}

// Sizes the curtain from the height of its grandparent, so it fits any screen. With a height of
// 1000 and the panel's upper anchor at 0.8, it is placed at y 200 and made 700 high. If either
// ancestor is not a RectTransform, the curtain stays as laid out.
void ArragementResult::PlaceCurtain() {
    engine::RectTransform* rect = curtain.get();
    if (!rect) return;
    auto* panel = dynamic_cast<engine::RectTransform*>(rect->parent());
    auto* outer = panel ? dynamic_cast<engine::RectTransform*>(panel->parent()) : nullptr;
    if (!panel || !outer) return;
    const float h = outer->rect().height;
    rect->SetAnchoredPosition({0.0f, h * (1.0f - panel->anchorMax().y)});
    rect->SetSizeDelta({0.0f, h * CurtainHeight});
}

void ArragementResult::End() { SceneLoader::Reload(FadeTime); }

void ArragementResult::Share() { ShareAsync().Forget(); }

// A photo already written counts as success without writing it again. A failed write leaves the
// flag false, so the next press tries once more.
engine::Task<bool> ArragementResult::SavePhotoAsync() {
    if (savedPhoto) co_return true;
    if (!photo) co_return false;
    auto save = ShareHelper::Instance().SaveImage(photo->EncodeToPNG());
    savedPhoto = co_await save;
    co_return savedPhoto;
}

// Nothing is posted unless the photo was saved, because the post names the image only by its file
// path.
engine::Task<void> ArragementResult::ShareAsync() {
    auto saved = SavePhotoAsync();
    if (!co_await saved) co_return;
    engine::SharePost post;
    post.text = std::string(GameConst::HashTag) + "\n\n" + Localizer::Get(DownloadText) + "\n" + GameConst::DownloadUrl();
    post.imagePath = ShareHelper::imagePath();
    // The answer changes nothing: a failed share leaves the result as it is.
    auto posted = ShareHelper::PostAsync(std::move(post));
    co_await posted;
}

engine::Task<void> ArragementResult::ContestMailAsync() {
    auto saved = SavePhotoAsync();
    if (!co_await saved) co_return;
    ArrangementScene* owner = scene.get();
    engine::SharePost post;
    post.target = engine::ShareTarget::Mail;
    post.to = GameConst::SupportMail();
    // Without a scene or theme the subject is just the fixed part.
    post.subject = std::string(ContestSubject) + (owner && owner->arrangementTheme ? owner->arrangementTheme->JpName() : "");
    post.imagePath = ShareHelper::imagePath();
    auto posted = ShareHelper::PostAsync(std::move(post));
    co_await posted;
}

}  // namespace LocalApplication
