/*
 * Keeps the list of enabled cameras and converts points between world, screen and viewport space.
 * The conversions rest on pixelRect, the viewport in target pixels, and on worldToScreenMatrix,
 * which is built from it; both are worked out anew on each call, so a changed target, rect or
 * transform counts at once. Drawing and the frustum planes are handed to WorldRenderer and
 * GeometryUtility.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::uint64_t g_enableCounter = 0;

}  // namespace

Camera* Camera::main() {
    for (Camera* c : allCameras()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy, so the shared list stays in order of enabling and a caller's loop is not
    // disturbed when a camera is switched on or off.
    std::vector<Camera*> out = Enabled();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->enableOrder_ < b->enableOrder_;
    });
    return out;
}

int Camera::allCamerasCount() { return static_cast<int>(Enabled().size()); }

void Camera::OnEnable() {
    // A camera enabled again gets a new number and so moves behind the others of its depth.
    enableOrder_ = ++g_enableCounter;
    auto& cams = Enabled();
    if (cams.empty()) WorldRenderer::Install();
    cams.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetTexture_ ? targetTexture_->width() : RenderDevice::screenWidth());
    const float h = static_cast<float>(targetTexture_ ? targetTexture_->height() : RenderDevice::screenHeight());
    // The viewport is cut to the target: x = -0.5 with width 1 on a target 800 pixels wide covers
    // pixels 0 to 400.
    const float x0 = Mathf::Clamp01(rect_.xMin()), y0 = Mathf::Clamp01(rect_.yMin());
    const float x1 = Mathf::Clamp01(rect_.xMax()), y1 = Mathf::Clamp01(rect_.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToScreenMatrix() const {
    const Transform* t = transform();
    // Unit scale is used on purpose here: the transform's own scale does not zoom the view.
    const Matrix4x4 view = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
    const Rect r = pixelRect();
    // With an empty viewport, one pixel per world unit keeps the matrix invertible.
    const float k = r.height > 0.0f && orthographicSize_ != 0.0f ? r.height / (2.0f * orthographicSize_) : 1.0f;
    const Vector2 c = r.center();
    // Applied from right to left: into camera space, to pixels, then to the viewport's centre.
    // With a 1920 x 1080 viewport and size 5, k is 1080 / 10 = 108, so a point one unit to the
    // right of the camera lands at x = 960 + 108 = 1068. z is not scaled and stays a distance in
    // world units.
    return Matrix4x4::Translate(Vector3(c.x, c.y, 0.0f)) * Matrix4x4::Scale(Vector3(k, k, 1.0f)) * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return worldToScreenMatrix().MultiplyPoint3x4(world); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return worldToScreenMatrix().inverse().MultiplyPoint3x4(screen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The z passed in is ignored; the ray starts at the near plane.
    return Ray(ScreenToWorldPoint(Vector3(screen.x, screen.y, near_)), transform()->forward());
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const { return ScreenPointToRay(ViewportToScreenPoint(viewport)); }

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const { return GeometryUtility::CalculateFrustumPlanes(*this); }

void Camera::Render() { WorldRenderer::RenderCamera(*this); }

}  // namespace engine
