// Photo mode's creature frame: moved by a drag at half the finger's speed,
// sized by a pinch, turned upright by its toggle, and shot by a tap.
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraUtil.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/garden/stage/CameraController.h"
#include "game/photo/mode/PhotoFrameGeometry.h"
#include "game/photo/mode/PhotoFrameTouch.h"
#include "game/photo/mode/PhotoMode.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

// Null comes back both for a null component and for a transform that is not a RectTransform, so
// one check at the caller covers both.
engine::RectTransform* RectOf(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

engine::Vector2 Centre(const engine::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// Screen pixels divided by this factor give canvas units. A missing canvas or a zero scale yields
// 1, which keeps those divisions defined.
float MainCanvasScale() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    const float s = canvas ? canvas->transform()->localScale().x : 1.0f;
    return s != 0.0f ? s : 1.0f;
}

}  // namespace

// The order matters: canvasScale_ gives screenUnits_, ClampPhotoRect needs screenUnits_, and the
// frame is built from the clamped rectangle. A screen 1500 pixels wide at scale 2 is 750 units
// wide.
void PhotoMode::EnterCharaPhoto() {
    portrait_ = false;
    frameTouchable_ = true;
    pressedOnFrame_ = false;
    canvasScale_ = MainCanvasScale();
    screenUnits_ = {static_cast<float>(engine::RenderDevice::screenWidth()) / canvasScale_,
                    static_cast<float>(engine::RenderDevice::screenHeight()) / canvasScale_};
    // A pinch sizes the frame in this mode, so the camera's zoom stays off until ExitCharaPhoto
    // turns it on again.
    if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) cc->SetCanZoom(false);
    ClampPhotoRect(Centre(photoRect_));

    ImageBuilder frame(kFrameSprite, false);
    frame.SetName("PhotoFrame");
    frame.SetSize(photoRect_.width, photoRect_.height);
    frame.SetPosition(Centre(photoRect_) + SafeAreaOffset());
    frame.SetParent(parent_.get());
    engine::GameObject* made = frame.Show();
    if (!made) return;
    made->transform()->SetAsFirstSibling();
    made->AddComponent<PhotoFrameTouch>();
    // Only the frame goes into the pool; the shutter icon and the toggle are its children.
    releasePool_->Add(made);
    rectImage_ = made->GetComponent<engine::Image>();

    ImageBuilder shutter(kShutterSprite, false);
    shutter.SetSizeBySprite();
    // The icon must not catch touches, which have to reach the PhotoFrameTouch on the frame.
    shutter.NonRaycastTarget(true);
    shutter.SetParent(made);
    shutter.Show();

    ToggleBuilder orientation;
    orientation.SetImage(kLandscapeSprite);
    orientation.SetSizeBySprite();
    orientation.SetAnchor(1.0f, 0.0f);
    orientation.SetPivot(1.0f, 1.0f);
    // The Ref is tested before use, so a toggle event that comes after the mode has gone does
    // nothing.
    orientation.SetAction([self = engine::Ref<PhotoMode>(this)](bool on) {
        if (self) self->ChangeOrientation(on);
    });
    orientation.SetParent(made);
    orientationToggle_ = ToggleBuilder::DropCheckMark(orientation.Show(false));
}

// The pool destroys the frame, and clearing rectImage_ makes UpdateCharaPhoto return at its first
// test.
void PhotoMode::ExitCharaPhoto() {
    target_ = nullptr;
    targetObject_ = nullptr;
    if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) cc->SetCanZoom(true);
    releasePool_->Destroy();
    rectImage_ = nullptr;
    orientationToggle_ = nullptr;
}

// Takes the size from photoRect_ but the centre from the caller, who must read it before changing
// width or height: the rectangle is stored by its corner, so a new size alone would shift the
// centre. With no camera the whole screen is the limit.
void PhotoMode::ClampPhotoRect(engine::Vector2 centre) {
    engine::Camera* camera = CameraUtil::GetMainCamera();
    const engine::Rect viewport = camera ? camera->rect() : engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    photoRect_ = PhotoFrameGeometry::Clamp(centre, {photoRect_.width, photoRect_.height}, viewport, screenUnits_);
}

// Copies photoRect_ to the image. The safe area offset is added only on the way to the screen and
// never stored in photoRect_, so it cannot add up over repeated calls.
void PhotoMode::PlaceFrame() {
    engine::RectTransform* rt = RectOf(rectImage_.get());
    if (!rt) return;
    rt->SetSizeDelta({photoRect_.width, photoRect_.height});
    rt->SetAnchoredPosition(Centre(photoRect_) + SafeAreaOffset());
}

// Swaps width and height about the same centre. A 300 x 200 rectangle at (0, 0) has its centre at
// (150, 100); after the swap alone it would be (100, 150), so the old centre is passed to the
// clamp. The early return keeps a repeated state from swapping the sides back.
void PhotoMode::ChangeOrientation(bool upright) {
    if (upright == portrait_) return;
    portrait_ = upright;
    const engine::Vector2 centre = Centre(photoRect_);
    photoRect_ = {photoRect_.x, photoRect_.y, photoRect_.height, photoRect_.width};
    ClampPhotoRect(centre);
    PlaceFrame();
    if (!orientationToggle_) return;
    auto* image = orientationToggle_->gameObject()->GetComponent<engine::Image>();
    if (image) {
        image->SetSprite(ResourceManager::GetSprite(upright ? kPortraitSprite : kLandscapeSprite));
        image->SetNativeSize();
    }
    if (engine::RectTransform* rt = RectOf(orientationToggle_.get())) {
        // The anchor stays at the frame's lower right corner. With no offset from it, pivot (1, 1)
        // puts the toggle below the bottom edge and pivot (0, 0) puts it beside the right edge.
        rt->SetPivot(upright ? engine::Vector2{0.0f, 0.0f} : engine::Vector2{1.0f, 1.0f});
    }
}

void PhotoMode::SetCameraControl(bool on) {
    if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) cc->SetEnabled(on);
}

// Touches come first because a tap can start a shot; the second isShoting_ test then leaves the
// pinch and the camera control alone.
void PhotoMode::UpdateCharaPhoto() {
    if (isShoting_ || !rectImage_) return;
    HandleFrameTouch();
    if (isShoting_) return;

    if (GameInput::IsPinching()) {
        const float delta = GameInput::GetDeltaPinchMagnitude();
        if (delta != 0.0f) {
            SetCameraControl(false);
            const engine::Vector2 centre = Centre(photoRect_);
            const engine::Vector2 size =
                PhotoFrameGeometry::Pinched({photoRect_.width, photoRect_.height}, delta, portrait_);
            photoRect_.width = size.x;
            photoRect_.height = size.y;
            ClampPhotoRect(centre);
            PlaceFrame();
        }
    }
    // Only when no finger is left does the camera get its control back and the next gesture start
    // afresh.
    if (GameInput::GetTouchCount() == 0) {
        SetCameraControl(true);
        frameTouchable_ = true;
        pressedOnFrame_ = false;
    } else if (GameInput::GetSwipeDistance(0) >= MoveLimitPixels) {
        frameTouchable_ = false;
    }
    // After a swipe of MoveLimitPixels the frame stops catching the finger, which lets
    // HandleFrameTouch begin to move it. pressedOnFrame_ stays set for that until the touch ends.
    rectImage_->SetRaycastTarget(frameTouchable_);
}

// Sorts one finger's touch into a press, a tap that shoots, or a drag. Press and tap need
// frameTouchable_, so the release that ends a long swipe takes no picture; the drag needs only
// pressedOnFrame_.
void PhotoMode::HandleFrameTouch() {
    auto* touch = rectImage_->gameObject()->GetComponent<PhotoFrameTouch>();
    if (!touch) return;
    const bool oneFinger = GameInput::GetTouchCount() == 1;
    if (frameTouchable_ && touch->DownThisFrame() && GameInput::IsDown(0, false) && oneFinger) {
        SetCameraControl(false);
        pressedOnFrame_ = true;
    }
    if (frameTouchable_ && touch->ClickedThisFrame() && GameInput::IsShortUp(0, false) && oneFinger) {
        ShotCharaAsync(engine::Ref<PhotoMode>(this), canvasScale_).Forget();
        return;
    }
    // A drag that began on the frame moves it for as long as the finger is
    // held; over the frame itself the finger's movement reads as zero, so
    // the frame only starts moving once it stops catching the finger.
    if (!pressedOnFrame_ || !GameInput::IsButton(0, false) || GameInput::IsDown(0, false)) return;
    if (GameInput::GetDis(0, false) == engine::Vector2{}) return;
    const PhotoFrameGeometry::Drag drag =
        PhotoFrameGeometry::Dragged(photoRect_, GameInput::GetDis(0, true), canvasScale_, screenUnits_.x);
    // A nonzero scroll also moves the camera sideways, its sign giving the direction; the camera's
    // height is kept.
    if (drag.scroll != 0) {
        if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) {
            const engine::Vector2 move = cc->move();
            cc->SetCameraPos({move.x + PhotoFrameGeometry::EdgeScroll * static_cast<float>(drag.scroll), move.y});
        }
    }
    ClampPhotoRect(drag.centre);
    PlaceFrame();
}

}  // namespace LocalApplication
