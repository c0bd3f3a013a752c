// Photo mode's one-screen and whole-stage shots and their copy into the
// device gallery.
#include <cmath>
#include <exception>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/garden/stage/CameraController.h"
#include "game/photo/gallery/PhotoSaver.h"
#include "game/photo/mode/PhotoMode.h"
#include "game/photo/mode/PhotoModeParts.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

constexpr engine::Color kCaptureTint{0.825f, 0.898f, 1.0f, 0.4f};
constexpr int kBlackPanelOrder = 10;

// EnterScreen divides by this, so a missing canvas or a zero scale counts as 1.
float MainCanvasScale() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    const float s = canvas ? canvas->transform()->localScale().x : 1.0f;
    return s != 0.0f ? s : 1.0f;
}

CameraController* Controller() { return CameraUtil::GetCameraComponent<CameraController>(); }

void SetControl(bool on) {
    if (CameraController* cc = Controller()) cc->SetEnabled(on);
}

}  // namespace

// Lays a tint over the part of the screen the camera draws to, measured in canvas units, and
// stores which of the two shots UpdateScreen will start.
void PhotoMode::EnterScreen(bool wholeStage) {
    wholeStage_ = wholeStage;
    engine::Camera* camera = CameraUtil::GetMainCamera();
    const engine::Rect r = camera ? camera->rect() : engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const float s = MainCanvasScale();
    const float w = static_cast<float>(engine::RenderDevice::screenWidth()) / s;
    const float h = static_cast<float>(engine::RenderDevice::screenHeight()) / s;
    // Viewport fractions count from the lower left corner, positions here from the middle of the
    // screen, hence the subtracted halves. With h = 1334 and a viewport from 0.1 to 1.0, the
    // centre is 1334 * 0.55 - 667 = 66.7 units above the middle.
    const engine::Vector2 centre{w * (r.x + r.width * 0.5f) - w * 0.5f, h * (r.y + r.height * 0.5f) - h * 0.5f};

    ImageBuilder cover;
    cover.SetName("CapturePanel");
    cover.SetColor(kCaptureTint);
    // Neither the tint nor the icon catches touches; UpdateScreen reads the tap from GameInput.
    cover.NonRaycastTarget(true);
    cover.SetSize(w * r.width, h * r.height);
    cover.SetPosition(centre + SafeAreaOffset());
    cover.SetParent(parent_.get());
    engine::GameObject* made = cover.Show();
    if (!made) return;
    made->transform()->SetAsFirstSibling();
    releasePool_->Add(made);

    ImageBuilder shutter(kShutterSprite, false);
    shutter.SetSizeBySprite();
    shutter.NonRaycastTarget(true);
    shutter.SetParent(made);
    shutter.Show();
}

// A shot needs a short release of a single finger that has moved less than MoveLimitPixels; a
// movement of exactly the limit already counts as a swipe. While isShoting_ is set, further taps
// are ignored.
void PhotoMode::UpdateScreen() {
    if (isShoting_) return;
    if (!GameInput::IsShortUp(0, true) || GameInput::GetTouchCount() != 1) return;
    if (GameInput::GetSwipeDistance(0) >= MoveLimitPixels) return;
    const engine::Ref<PhotoMode> self = this;
    if (wholeStage_) {
        ShotAllStageAsync(self).Forget();
    } else {
        ShotOneScreenAsync(self).Forget();
    }
}

// The panel is not put into releasePool_: the shot that creates it must also destroy it.
engine::GameObject* PhotoMode::CreateBlackPanel() {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("PhotoBlackPanel");
    root->SetLayer(UIBuilder::kUiLayer);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kBlackPanelOrder);
    engine::GameObject* black = engine::GameObject::Create<engine::RectTransform>("Black", root->transform());
    black->SetLayer(UIBuilder::kUiLayer);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(black->transform())) {
        // Anchors in opposite corners with a zero size delta make the image fill the canvas at any
        // screen size.
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
    }
    black->AddComponent<engine::Image>()->SetColor(engine::Color::black());
    return root;
}

// Gives the picture, or null when the capture throws. The camera's viewport is put back in both
// cases, because the exception is caught before that step.
engine::Task<std::shared_ptr<engine::Texture2D>> PhotoMode::ShotViewportAsync(engine::Ref<engine::Camera> camera,
                                                                             float widthScale) {
    // The camera draws over its whole target for the shot; its own viewport
    // (above a bottom inset) comes back once the picture is taken.
    const engine::Rect r = camera ? camera->rect() : engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    if (camera) camera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    const float width = static_cast<float>(engine::RenderDevice::screenWidth());
    const float height = static_cast<float>(engine::RenderDevice::screenHeight());
    std::shared_ptr<engine::Texture2D> shot;
    try {
        // The picture has the size of the old viewport in whole pixels, rounded down, and only its
        // width is scaled. A screen 1334 pixels high with a viewport height of 0.9 gives 1200.6,
        // so 1200 rows.
        auto capture = ShotScreen(static_cast<int>(std::floor(widthScale * width * r.width)),
                                  static_cast<int>(std::floor(r.height * height)));
        shot = co_await capture;
    } catch (const std::exception&) {
        // No picture to be had (the camera went): nothing to copy.
        shot = nullptr;
    }
    // Tested again because the camera may have gone during the wait.
    if (camera) camera->SetRect(r);
    // The caller removes its black panel only after this returns, so the panel stays up for one
    // more frame with the viewport already restored.
    auto frame = engine::NextFrame();
    co_await frame;
    co_return shot;
}

// Sets isShoting_ before the first wait and leaves it set on return; SaveToCamerarollAsync clears
// it once the picture has been dealt with.
engine::Task<void> PhotoMode::ShotOneScreenAsync(engine::Ref<PhotoMode> self) {
    const engine::Ref<engine::GameObject> black = CreateBlackPanel();
    self->isShoting_ = true;
    SetControl(false);
    auto viewport = ShotViewportAsync(CameraUtil::GetMainCamera(), 1.0f);
    std::shared_ptr<engine::Texture2D> shot = co_await viewport;
    SetControl(true);
    if (black) engine::Object::Destroy(black.get());
    SaveToCamerarollAsync(self, std::move(shot)).Forget();
}

// Remembers the camera's zoom and position, widens the view for the shot and puts both back while
// the black panel still covers the screen. As in the one-screen shot, isShoting_ is left for
// SaveToCamerarollAsync to clear.
engine::Task<void> PhotoMode::ShotAllStageAsync(engine::Ref<PhotoMode> self) {
    const engine::Ref<engine::GameObject> black = CreateBlackPanel();
    self->isShoting_ = true;
    SetControl(false);
    const engine::Ref<engine::Camera> camera = CameraUtil::GetMainCamera();
    const engine::Ref<CameraController> cc = Controller();
    const float size = camera ? camera->orthographicSize() : 0.0f;
    const engine::Vector3 position = camera ? camera->transform()->position() : engine::Vector3{};
    // The whole ground at the start zoom, the camera centred on it; the
    // picture is as wide as the ground.
    if (camera && cc) {
        camera->SetOrthographicSize(cc->MaxSize());
        // ChangeViewSize has to follow each change of the orthographic size, here and after the
        // restore below, so that the controller works with the current zoom.
        cc->ChangeViewSize();
        cc->SetCameraPos({0.0f, 0.0f});
    }
    // Without a controller the camera is left as it was and the width factor is 1, which makes
    // this the same picture as the one-screen shot.
    auto viewport = ShotViewportAsync(camera, cc ? cc->GroundScale() : 1.0f);
    std::shared_ptr<engine::Texture2D> shot = co_await viewport;
    // Camera and controller are both tested again, since either may have gone while the shot was
    // awaited.
    if (camera) {
        camera->transform()->SetPosition(position);
        camera->SetOrthographicSize(size);
    }
    if (cc) cc->ChangeViewSize();
    SetControl(true);
    if (black) engine::Object::Destroy(black.get());
    SaveToCamerarollAsync(self, std::move(shot)).Forget();
}

// A null texture skips the saving, and a failed save shows no dialog; both go straight on to
// clearing isShoting_.
engine::Task<void> PhotoMode::SaveToCamerarollAsync(engine::Ref<PhotoMode> self,
                                                    std::shared_ptr<engine::Texture2D> texture) {
    bool saved = false;
    if (texture) {
        auto save = PhotoSaver::SaveAsync(texture);
        saved = co_await save;
    }
    // The gallery has its copy: the picture is not needed any more.
    PhotoModeParts::Release(texture);
    if (saved) {
        auto done = std::make_shared<DialogBuilder>(DialogType::Ok);
        done->SetText(kGalleryDoneText, true);
        if (engine::GameObject* shown = done->Show()) {
            // isShoting_ stays set until the dialog is destroyed, so the tap that closes it cannot
            // start another shot.
            auto gone = engine::WaitUntilDestroy(shown);
            co_await gone;
        }
    }
    // The mode itself may have gone while the save or the dialog was awaited.
    if (self) self->isShoting_ = false;
}

}  // namespace LocalApplication
