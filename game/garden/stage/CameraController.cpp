/*
 * Moves and zooms the stage camera and keeps its view inside the stage. Awake records the home
 * position and starting size, and pans are measured from that home. A zoom sets the orthographic
 * size first, then remeasures the view and the pan limits, and SetCameraPos clamps against those
 * limits, so zoom has to come before pan. Update turns finger drags and the zoom toggle into such
 * steps and records the result in moveState_. SetOverall suspends this to fit the stage above a
 * window, and EndOverall rebuilds the normal view from the unchanged zoom step.
 */
#include "game/garden/stage/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication {
namespace {

// 1 - canvas scale y x offset / screen height, the share of the screen
// above the window, never below this: a short, wide window would otherwise
// divide by zero or less.
constexpr float kMinShareAboveWindow = 0.1f;

float ScreenWidth() { return static_cast<float>(engine::RenderDevice::screenWidth()); }
float ScreenHeight() { return static_cast<float>(engine::RenderDevice::screenHeight()); }

// Without a main canvas the scale counts as one, so SetOverall can still compute its share and
// shift.
engine::Vector3 CanvasScale() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    return canvas ? canvas->transform()->localScale() : engine::Vector3{1.0f, 1.0f, 1.0f};
}

}  // namespace

// A smaller size shows less of the stage: a starting size of 5 becomes 2.5 at step 3. Step 0 and
// unknown steps keep the starting size.
float CameraController::ZoomFactor(int step) {
    switch (step) {
        case 1: return x1_2;
        case 2: return x1_5;
        case 3: return x2_0;
        default: return 1.0f;
    }
}

const char* CameraController::ZoomSprite(int step) {
    switch (step) {
        case 1: return "zoom_1_2";
        case 2: return "zoom_1_5";
        case 3: return "zoom_2";
        default: return "zoom_1";
    }
}

void CameraController::Awake() {
    if (!camera) camera = GetComponent<engine::Camera>();
    if (camera) {
        camera->SetTransparencySortMode(engine::TransparencySortMode::CustomAxis);
        camera->SetTransparencySortAxis(SortAxis);
        startSize_ = camera->orthographicSize();
    }
    // Has to be read before anything pans the camera, since move() and SetCameraPos both work
    // relative to it.
    distance_ = transform()->position();
    zoom_ = 0;
}

void CameraController::Start() {
    // The viewport is settled before the view is measured through it, and only then is the pan
    // clamped.
    CheckSafeArea(true);
    ChangeViewSize();
    SetCameraPos(move());
}

void CameraController::SetMoveState(const CameraMove& record) {
    if (!record.Changed) return;
    moveState_ = record;
    // Zoom goes first because the pan limits depend on it; a pan recorded while zoomed in could
    // otherwise be cut to the limits of the wider view.
    ChangeZoom(record.Zoom);
    SetCameraPos(record.Move);
}

float CameraController::size() const { return camera ? camera->orthographicSize() : startSize_; }

engine::Vector2 CameraController::move() const {
    const engine::Vector3 p = transform()->position();
    return {p.x - distance_.x, p.y - distance_.y};
}

// How many views wide the stage is: 20 units seen through a 10 unit view give 2. Zero until the
// view has been measured.
float CameraController::GroundScale() const { return viewSize_.x != 0.0f ? fieldRect_.width / viewSize_.x : 0.0f; }

void CameraController::ChangeViewSize() {
    // The vertical limits are already limits of the pan itself. With a starting size of 5 and a
    // size of 2.5, a is 2.875 and the pan runs from -2.875 to 2.875; without zoom it is 0 and the
    // view cannot move vertically.
    const float a = (startSize_ - size()) * VerticalRange;
    fieldRect_.y = -a;
    fieldRect_.height = 2.0f * a;
    if (!camera) return;
    const float depth = std::fabs(distance_.z);
    const engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, depth});
    const engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, depth});
    viewSize_ = {high.x - low.x, high.y - low.y};
}

void CameraController::SetGroundWidth(float width) {
    stageWidth_ = width;
    // The overall view has its own size, so measuring it would spoil the normal view size and
    // limits.
    if (!overall_) ChangeViewSize();
    // A stage narrower than the view is widened to it: 8 units in a 10 unit view give a rectangle
    // from -5 to 5. The assigned width stays in stageWidth_, so at a 5 unit view the true 8 units
    // count again.
    const float w = std::max(width, viewSize_.x);
    fieldRect_.x = -w / 2.0f;
    fieldRect_.width = w;
}

engine::Vector2 CameraController::ClampCameraPos(engine::Vector2 pos) const {
    // Half a view is kept free at both ends: a 20 unit stage and a 10 unit view allow a pan from
    // -5 to 5. The width test also guarantees that the lower bound handed to std::clamp does not
    // exceed the upper one.
    if (fieldRect_.width > viewSize_.x) {
        pos.x = std::clamp(pos.x, fieldRect_.xMin() + viewSize_.x / 2.0f, fieldRect_.xMax() - viewSize_.x / 2.0f);
    } else {
        pos.x = fieldRect_.center().x;
    }
    pos.y = fieldRect_.yMin() < fieldRect_.yMax() ? std::clamp(pos.y, fieldRect_.yMin(), fieldRect_.yMax())
                                                  : fieldRect_.yMin();
    return pos;
}

engine::Vector2 CameraController::SetCameraPos(engine::Vector2 pos) {
    const engine::Vector2 clamped = ClampCameraPos(pos);
    // The cached planes belong to the old position and must be computed again.
    planes_.reset();
    transform()->SetPosition({clamped.x + distance_.x, clamped.y + distance_.y, distance_.z});
    return clamped;
}

// The callers here follow up with SetCameraPos, which fits the pan to the new limits and drops the
// cached planes.
void CameraController::ChangeZoom(int step) {
    if (step < 0 || step >= ZoomSteps) return;
    if (camera) camera->SetOrthographicSize(startSize_ * ZoomFactor(step));
    zoom_ = step;
    if (zoomButton) {
        if (auto* image = zoomButton->gameObject()->GetComponent<engine::Image>()) {
            image->SetSprite(ResourceManager::GetSprite(ZoomSprite(step)));
            if (image->sprite()) image->SetNativeSize();
        }
    }
    // The stage width again: a narrower view may not pan past the stage.
    SetGroundWidth(stageWidth_);
    // The toggle serves as a push button. Left on, it would make Update step the zoom again in the
    // next frame.
    if (zoomButton) zoomButton->SetIsOnWithoutNotify(false);
}

void CameraController::Update() {
    engine::Vector2 pos = move();
    bool moved = false;
    if (GameInput::IsButton(true)) {
        const engine::Vector2 d = GameInput::GetDis(true);
        // Subtracting moves the camera against the finger, so the stage follows it: 100 pixels to
        // the right at speed 1 lower the pan by 1.5.
        pos.x -= d.x * cameraSpeed.x * speed;
        pos.y -= d.y * cameraSpeed.y * speed;
        moved = true;
    }
    if (CanZoom() && zoomButton->isOn()) {
        SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
        // Wraps around, so step 3 is followed by step 0.
        ChangeZoom((zoom_ + 1) % ZoomSteps);
    } else if (!moved) {
        // An idle frame leaves moveState_ alone, so its Changed flag stays false until a drag, a
        // zoom step or a restored record sets it.
        return;
    }
    // The pan as it ends up, so that a return shows exactly this view.
    moveState_.Set(SetCameraPos(pos), zoom_);
}

void CameraController::OnEnable() {
    if (!zoomButton) return;
    // The toggle's enabled flag remembers the choice made in SetCanZoom, while OnDisable hides
    // only the object; that is how the button comes back as it was.
    zoomButton->gameObject()->SetActive(zoomButton->enabled());
    zoomButton->SetIsOnWithoutNotify(false);
}

void CameraController::OnDisable() {
    if (zoomButton) zoomButton->gameObject()->SetActive(false);
}

bool CameraController::CanZoom() const { return zoomButton && zoomButton->gameObject()->activeSelf(); }

void CameraController::SetCanZoom(bool value) {
    if (!zoomButton) return;
    zoomButton->gameObject()->SetActive(value);
    zoomButton->SetEnabled(value);
}

// The planes are built on first request and kept until the camera moves. The reference points into
// the optional, so it must not be held across SetCameraPos or SetOverall. Without a camera the
// planes keep their default values.
const std::array<engine::Plane, 4>& CameraController::CameraPlanes() {
    if (!planes_) {
        planes_.emplace();
        if (engine::Camera* main = camera.get()) {
            const auto all = main->CalculateFrustumPlanes();
            std::copy_n(all.begin(), 4, planes_->begin());
        }
    }
    return *planes_;
}

engine::GameObject* CameraController::CreateBlackImage(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(engine::Color::black());
    image->SetMaskable(false);
    image->SetRaycastTarget(false);
    return go;
}

void CameraController::CheckSafeArea(bool createImage) {
    SafeAreaResize* safe = Util::GetSafeArea();
    if (!safe || !camera) return;
    const float inset = safe->safeArea.yMin();
    if (engine::Mathf::Approximately(inset, 0.0f) || ScreenHeight() <= 0.0f) return;
    // An inset of 100 pixels on a 2000 pixel screen gives 0.05, so the viewport starts there and
    // takes the remaining 0.95 of the height.
    const float share = inset / ScreenHeight();
    camera->SetRect({0.0f, share, 1.0f, 1.0f - share});
    if (!createImage || safeAreaImage_) return;
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    if (!canvas) return;
    engine::GameObject* go = CreateBlackImage("SafeAreaBottom", canvas->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 0.0f});
    rt->SetPivot({0.5f, 0.0f});
    const float scaleY = canvas->transform()->lossyScale().y;
    // The inset is in pixels but the size is in canvas units: 100 pixels at a canvas scale of 2
    // make 50 units.
    rt->SetSizeDelta({0.0f, scaleY != 0.0f ? inset / scaleY : inset});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    rt->SetAsFirstSibling();
    safeAreaImage_ = go;
}

void CameraController::SetOverall(float offset) {
    if (!camera) return;
    camera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    overall_ = true;
    SetEnabled(false);

    const engine::Vector3 canvasScale = CanvasScale();
    // The size at which the whole stage width fits: size 5 with a stage two views wide needs 10.
    // The current zoom cancels out, because the measured view shrinks along with the size.
    const float needW = size() * GroundScale();
    // The share of the screen left above the window. An offset of 400 units at scale 2 on 2000
    // pixels leaves 0.6, so a starting size of 5 needs about 8.33 to fit its full height there.
    const float share = ScreenHeight() > 0.0f ? 1.0f - canvasScale.y * offset / ScreenHeight() : 1.0f;
    const float needH = startSize_ / std::max(share, kMinShareAboveWindow);
    camera->SetOrthographicSize(std::max(needW, needH));
    planes_.reset();

    const float depth = std::fabs(distance_.z);
    // Measured after the new size is set, because the world height covered by the window depends
    // on it. Taking this shift from the home position lowers the camera and so raises the stage.
    const engine::Vector3 top = camera->ScreenToWorldPoint({0.0f, offset, depth});
    const engine::Vector3 bottom = camera->ScreenToWorldPoint({0.0f, 0.0f, depth});
    const engine::Vector3 shift{(top.x - bottom.x) * canvasScale.x, (top.y - bottom.y) * canvasScale.y,
                                (top.z - bottom.z) * canvasScale.z};
    transform()->SetPosition(distance_ - shift +
                             engine::Vector3{0.0f, (camera->orthographicSize() - startSize_) * VerticalRange, 0.0f});
    // When the height decides the size, the view is wider than the stage and its sides need
    // covering.
    if (needW < needH) CreateFrame(offset);
}

void CameraController::CreateFrame(float offset) {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    if (!canvas || frame_) return;
    engine::GameObject* frame = engine::GameObject::Create<engine::RectTransform>("OverallFrame", canvas->transform());
    auto* frameRt = static_cast<engine::RectTransform*>(frame->transform());
    frameRt->SetAnchorMin({0.0f, 0.0f});
    frameRt->SetAnchorMax({1.0f, 1.0f});
    frameRt->SetSizeDelta({0.0f, 0.0f});
    frameRt->SetAsFirstSibling();
    frame_ = frame;

    const engine::Vector3 scale = canvas->transform()->lossyScale();
    const float halfWidth = scale.x != 0.0f ? ScreenWidth() / 2.0f / scale.x : 0.0f;
    const float height = (scale.y != 0.0f ? ScreenHeight() / scale.y : 0.0f) - offset;
    const engine::Vector3 centre = transform()->position() + transform()->forward() * std::fabs(distance_.z);
    // The stage's side edges on the canvas, from its centre.
    const auto edgeX = [&](float panX) {
        // The field rectangle is in pan coordinates, so the home position is added to reach world
        // coordinates.
        return UIUtil::WorldPos2ScreenPos({panX + distance_.x, centre.y, centre.z}, camera.get()).x;
    };
    const float right = edgeX(fieldRect_.xMax());
    const float left = edgeX(fieldRect_.xMin());

    const auto bar = [&](const char* name, float anchorX, float width) {
        engine::GameObject* go = CreateBlackImage(name, frame->transform());
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetAnchorMin({anchorX, 0.5f});
        rt->SetAnchorMax({anchorX, 0.5f});
        // With the pivot on the anchored edge, a bar grows inward from the side of the screen.
        rt->SetPivot({anchorX, 0.5f});
        rt->SetSizeDelta({std::max(0.0f, width), std::max(0.0f, height)});
        // Raising the centre by half the offset rests the bar on the window: on a 1000 unit canvas
        // with offset 400, a bar 600 high spans 400 to 1000.
        rt->SetAnchoredPosition({0.0f, offset / 2.0f});
    };
    bar("Right", 1.0f, halfWidth - right);
    // The left edge is negative from the centre, so it is added: a half width of 500 and an edge
    // at -300 leave a bar of 200.
    bar("Left", 0.0f, halfWidth + left);
}

void CameraController::EndOverall() {
    CheckSafeArea(false);
    // Cleared before ChangeZoom, as SetGroundWidth skips measuring the view while this is set.
    overall_ = false;
    SetEnabled(true);
    if (frame_) engine::Object::Destroy(frame_.get());
    // Lets the next CreateFrame build new bars, since it returns early while a frame is held.
    frame_ = nullptr;
    ChangeZoom(zoom_);
    // Clamps whatever position the overall view left behind; moveState_ is not changed by this.
    SetCameraPos(move());
}

}  // namespace LocalApplication
