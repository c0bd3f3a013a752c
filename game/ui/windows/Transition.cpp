/*
 * Drives one full-screen image from progress 0 (clear) to 1 (covered), by its alpha for Fade and
 * by its fill amount for the other patterns. Awake builds the canvas and the image, SetType
 * readies the image for a pattern, and both Set and the fade tasks draw through UpdateTransition.
 * Fades share one cancel source, made on demand by cancelToken and dropped by Stop, so a later
 * fade gets a fresh one. Calls that come before the image exists leave the screen as it is.
 */
#include "game/ui/windows/Transition.h"

#include <algorithm>
#include <array>

#include "engine/async/PhaseAwaiter.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {
namespace {

constexpr int kUiLayer = 5;

// The fill settings of one pattern. The table below must keep the enum's order:
// Radial90_TopLeft_Clockwise is 7, so it reads entry 6, a Radial90 fill from left90, clockwise.
struct Fill {
    engine::Image::FillMethod method;
    int origin;
    bool clockwise;
};

// Indexed by TransitionType - 1; origins as the image numbers them.
constexpr std::array<Fill, 28> kFills = [] {
    using M = engine::Image::FillMethod;
    // An origin's number depends on the fill method, hence a set of names for each: 2 is the upper
    // right corner for Radial90 but the top for Radial180 and Radial360.
    constexpr int right90 = 2, left90 = 1, bottomRight90 = 3, bottomLeft90 = 0;
    constexpr int right180 = 3, left180 = 1, top180 = 2, bottom180 = 0;
    constexpr int right360 = 1, left360 = 3, top360 = 2, bottom360 = 0;
    return std::array<Fill, 28>{{
        {M::Horizontal, 1, false},  {M::Horizontal, 0, false},   {M::Vertical, 1, false},
        {M::Vertical, 0, false},    {M::Radial90, right90, true}, {M::Radial90, right90, false},
        {M::Radial90, left90, true}, {M::Radial90, left90, false}, {M::Radial90, bottomRight90, true},
        {M::Radial90, bottomRight90, false}, {M::Radial90, bottomLeft90, true}, {M::Radial90, bottomLeft90, false},
        {M::Radial180, right180, true}, {M::Radial180, right180, false}, {M::Radial180, left180, true},
        {M::Radial180, left180, false}, {M::Radial180, top180, true}, {M::Radial180, top180, false},
        {M::Radial180, bottom180, true}, {M::Radial180, bottom180, false}, {M::Radial360, right360, true},
        {M::Radial360, right360, false}, {M::Radial360, left360, true}, {M::Radial360, left360, false},
        {M::Radial360, top360, true}, {M::Radial360, top360, false}, {M::Radial360, bottom360, true},
        {M::Radial360, bottom360, false},
    }};
}();

}  // namespace

void Transition::Awake() {
    // Set ahead of the base Awake, so that the base already finds it.
    Persistent = true;
    Singleton<Transition>::Awake();
    // A second overlay is on its way out.
    if (gameObject()->IsBeingDestroyed()) return;
    SetUp();
}

void Transition::OnDestroy() {
    // Ends a running fade first, since its coroutine works on this object's members.
    Stop();
    Singleton<Transition>::OnDestroy();
}

// Reuses a canvas and scaler already present, but makes a new image at each call, so it is meant
// to run once.
void Transition::SetUp() {
    engine::GameObject* self = gameObject();
    self->SetLayer(kUiLayer);
    auto* canvas = self->GetComponent<engine::Canvas>();
    if (!canvas) canvas = self->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetPixelPerfect(false);
    auto* scaler = self->GetComponent<engine::CanvasScaler>();
    if (!scaler) scaler = self->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The reference is the screen's size at this moment, so the canvas starts at scale 1.
    scaler->SetReferenceResolution({static_cast<float>(engine::RenderDevice::screenWidth()),
                                    static_cast<float>(engine::RenderDevice::screenHeight())});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Shrink);
    scaler->SetReferencePixelsPerUnit(100.0f);

    engine::GameObject* imageObject = engine::GameObject::Create<engine::RectTransform>(kImageName, transform());
    imageObject->SetLayer(kUiLayer);
    auto* rt = static_cast<engine::RectTransform*>(imageObject->transform());
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    // With the anchors on the parent's corners, a zero size delta makes the image exactly as large
    // as the canvas.
    rt->SetSizeDelta({0.0f, 0.0f});
    auto* image = imageObject->AddComponent<engine::Image>();
    const std::shared_ptr<engine::Texture2D>& white = engine::Texture2D::whiteTexture();
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        white, {0.0f, 0.0f, static_cast<float>(white->width()), static_cast<float>(white->height())}, {0.0f, 0.0f});
    if (sprite) sprite->SetName(kSpriteName);
    image->SetSprite(std::move(sprite));
    image->SetColor(color_);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillAmount(1.0f);
    transImageObj_ = imageObject;
    transImage_ = image;
}

bool Transition::isActive() const { return transImageObj_ && transImageObj_->activeSelf(); }

// A token may be taken before a fade starts: the fade then runs on the same source, because it
// calls Stop first only when another is running.
engine::CancellationToken Transition::cancelToken() {
    if (!cancelSource_) cancelSource_.emplace();
    return cancelSource_->Token();
}

void Transition::SetType(TransitionType type) {
    transitionType_ = type;
    InitTransition();
}

void Transition::InitTransition() {
    engine::Image* image = transImage_.get();
    if (!image) return;
    image->SetFillAmount(0.0f);
    const int index = static_cast<int>(transitionType_) - 1;
    if (transitionType_ == TransitionType::Fade || index < 0 || index >= static_cast<int>(kFills.size())) {
        // Fade needs the whole image filled, since UpdateTransition then changes alpha alone. The
        // range check keeps other values from reading outside the table.
        image->SetFillAmount(1.0f);
        return;
    }
    const Fill& fill = kFills[static_cast<std::size_t>(index)];
    image->SetFillMethod(fill.method);
    image->SetFillOrigin(fill.origin);
    image->SetFillClockwise(fill.clockwise);
}

void Transition::UpdateTransition(float progress) {
    engine::Image* image = transImage_.get();
    if (!image) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    if (transitionType_ == TransitionType::Fade) {
        image->SetColor({color_.r, color_.g, color_.b, p});
    } else {
        image->SetFillAmount(p);
        // Alpha goes back to 1 because an earlier Fade may have left it lower. At progress 0.25
        // Fade gives alpha 0.25, a pattern an opaque quarter.
        image->SetColor({color_.r, color_.g, color_.b, 1.0f});
    }
}

void Transition::ShowImage(bool show) {
    if (transImageObj_) transImageObj_->SetActive(show);
}

void Transition::Set(float progress) {
    // Otherwise a running fade would overwrite this progress on its next frame.
    Stop();
    if (progress <= 0.0f) {
        ShowImage(false);
        return;
    }
    ShowImage(true);
    UpdateTransition(progress);
}

void Transition::Stop() {
    isRunning_ = false;
    if (!cancelSource_) return;
    // Taken first: the cancelled fade ends inside Cancel.
    engine::CancellationTokenSource source = *cancelSource_;
    // With the member emptied before Cancel, code that resumes inside it and asks for a token gets
    // a new source, and a nested Stop returns early.
    cancelSource_.reset();
    source.Cancel();
}

engine::Task<void> Transition::FadeoutTask(float time) { return Fade(time, false); }

engine::Task<void> Transition::FadeinTask(float time) { return Fade(time, true); }

engine::Task<void> Transition::Fade(float time, bool fadeIn) {
    if (isRunning_) Stop();
    // A fade-in does not show the image, so a hidden overlay stays hidden.
    if (!fadeIn) ShowImage(true);
    isRunning_ = true;
    if (time > 0.0f) {
        // One wait, awaited every frame: the loop makes no new one.
        engine::PhaseAwaiter nextFrame(engine::FramePhase::Update, {}, cancelToken());
        float t = 0.0f;
        // With time 0.5 and frames of 0.2, t runs 0, 0.2, 0.4 and progress 0, 0.4, 0.8. The next
        // t, 0.6, ends the loop short of 1, so a fade-out sets the last step itself.
        while (t <= time) {
            const float progress = std::clamp(t / time, 0.0f, 1.0f);
            UpdateTransition(fadeIn ? 1.0f - progress : progress);
            t += engine::Time::unscaledDeltaTime();
            // A cancelled fade ends here and skips the lines below, which would otherwise hide the
            // image or stop the fade that replaced it.
            co_await nextFrame;
        }
        if (!fadeIn) UpdateTransition(1.0f);
    }
    if (fadeIn) ShowImage(false);
    // Other holders of this fade's token see it cancelled at a normal end too.
    Stop();
}

}  // namespace LocalApplication
