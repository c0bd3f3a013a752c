/*
 * Keeps a root canvas's rectangle fitted to its screen or camera view, maps its world space to
 * pixels, and orders canvases and graphics for drawing. Setters for mode, camera, distance and
 * scale store the value and then refit the rectangle through UpdateRectTransform. Nested canvases
 * defer to the outermost enabled one for the pixel mapping and the tree walk.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Last serial handed out. Switching a canvas off and on gives it a higher one, so it then draws
// after its equals in sortingOrder.
std::uint64_t g_enableSerial = 0;

// Depth-first over active objects; current is the nearest enabled canvas.
void Collect(Transform* t, const Canvas* current, const Canvas* wanted, int& depth,
             std::vector<Graphic*>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (auto* c = go->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) current = c;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        // Counts graphics of other canvases too, so depths are unique across the whole walk and
        // not just within wanted.
        g->SetDepth(depth++);
        if (current == wanted) out.push_back(g);
    }
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), current, wanted, depth, out);
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRectTransform();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdateRectTransform();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    UpdateRectTransform();
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) return;  // a zero or NaN scale would collapse the canvas
    if (factor != scaleFactor_) {
        // Texts rasterise at the new density.
        for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) g->SetVerticesDirty();
    }
    scaleFactor_ = factor;
    UpdateRectTransform();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

// The climb does not stop at the first hit, so the outermost enabled canvas wins; a canvas with
// none above returns itself, even when disabled.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->enabled()) root = c;
        }
    }
    return root;
}

Camera* Canvas::eventCamera() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
}

Vector2 Canvas::renderSize() const {
    if (Camera* cam = eventCamera()) {
        Rect r = cam->pixelRect();
        return {r.width, r.height};
    }
    return {static_cast<float>(RenderDevice::screenWidth()), static_cast<float>(RenderDevice::screenHeight())};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    // A nested canvas's own mode and camera are ignored here. Without a camera, world x and y
    // already are pixels.
    const Canvas* root = rootCanvas();
    if (Camera* cam = root->eventCamera()) return cam->WorldToScreenPoint(world);
    return world;
}

void Canvas::UpdateRectTransform() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    Vector2 size = renderSize();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Both anchors sit on one point, so size delta is the full size: 1920x1080 at scale factor 2
    // gives 960x540 units.
    rt->SetSizeDelta(size / scaleFactor_);
    if (Camera* cam = eventCamera()) {
        // An orthographic view is twice orthographicSize high: size 5 over 1080 pixels is about
        // 0.00926 world units per pixel. At scale factor 2, s is about 0.0185, and the 540 units
        // again span 10.
        float worldPerPixel = size.y > 0 ? cam->orthographicSize() * 2.0f / size.y : 1.0f;
        float s = worldPerPixel * scaleFactor_;
        Transform* ct = cam->transform();
        rt->SetPositionAndRotation(ct->position() + ct->forward() * planeDistance_, ct->rotation());
        rt->SetLocalScale({s, s, s});
    } else {
        // The pivot is the centre, so placing it at half the size puts the lower-left corner on
        // the world origin.
        rt->SetPositionAndRotation({size.x * 0.5f, size.y * 0.5f, 0.0f}, Quaternion::identity());
        rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    }
}

std::vector<Graphic*> Canvas::GetGraphics() const {
    std::vector<Graphic*> out;
    const Canvas* root = rootCanvas();
    int depth = 0;
    // From the root, not from this canvas, so each depth counts everything drawn earlier in the
    // tree.
    Collect(root->transform(), nullptr, this, depth, out);
    return out;
}

void Canvas::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    enableSerial_ = ++g_enableSerial;
    CanvasUpdateRegistry::CanvasEnabled();
    UpdateRectTransform();
}

void Canvas::OnDisable() { CanvasUpdateRegistry::CanvasDisabled(); }

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Object::FindObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->enableSerial_ < b->enableSerial_;
    });
    return roots;
}

}  // namespace engine
