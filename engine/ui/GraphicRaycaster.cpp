/*
 * Turns a pointer position into the list of graphics hit on one canvas. Raycast first gathers
 * candidates by screen-point tests, sorts them by depth, then checks each against a ray and
 * appends the survivors to the caller's list. The canvas's event camera picks the mode: with one,
 * the ray gives real distances and the base class supplies the priorities; without one, distances
 * stay 0 and the priorities come from the canvas order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    if (!c || c->eventCamera()) return BaseRaycaster::sortOrderPriority();
    return c->sortingOrder();
}

// Overlay canvases drawn later take rays first.
int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (!c || c->eventCamera()) return BaseRaycaster::renderOrderPriority();
    const std::vector<Canvas*> order = Canvas::RootCanvasesInDrawOrder();
    const auto it = std::find(order.begin(), order.end(), c->rootCanvas());
    // A root canvas absent from the draw order gets 0, the same as the first one drawn.
    return it == order.end() ? 0 : static_cast<int>(it - order.begin());
}

const BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (!root || root == c) return this;
    auto* rootCaster = root->GetComponent<GraphicRaycaster>();
    return rootCaster ? rootCaster : this;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* c = canvas();
    if (!c) return;
    const Camera* camera = c->eventCamera();
    const Vector2 point = eventData.position;
    if (camera && !camera->pixelRect().Contains(point)) return;

    std::vector<Graphic*> hits;
    for (Graphic* g : c->GetGraphics()) {
        // Flag and depth checks come before the geometry and filter tests; a negative depth rules
        // a graphic out.
        if (!g->raycastTarget() || g->depth() < 0 || !g->rectTransform()) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), point, camera)) continue;
        if (g->Raycast(point, camera)) hits.push_back(g);
    }
    // Stable, so graphics of equal depth keep the order in which the canvas lists them.
    std::stable_sort(hits.begin(), hits.end(), [](const Graphic* a, const Graphic* b) { return a->depth() > b->depth(); });

    const Ray ray = camera ? camera->ScreenPointToRay(Vector3(point)) : Ray(Vector3(point), Vector3::forward());
    for (Graphic* g : hits) {
        const Vector3 facing = g->transform()->rotation() * Vector3::forward();
        // A dot product of 0 is an edge-on graphic, which is skipped along with the reversed ones.
        if (ignoreReversedGraphics_ && Vector3::Dot(ray.direction, facing) <= 0.0f) continue;
        float distance = 0.0f;
        if (camera) {
            const float along = Vector3::Dot(facing, ray.direction);
            if (along == 0.0f) continue;
            // Ray against the graphic's plane: a plane 10 units straight ahead gives 10 / 1 = 10.
            // A parallel ray has left above, as it would divide by zero.
            distance = Vector3::Dot(facing, g->transform()->position() - ray.origin) / along;
            if (distance < 0.0f || distance > camera->farClipPlane()) continue;
        }
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = distance;
        // Counts on from results already in the list, so indices stay distinct across raycasters
        // that share it.
        r.index = static_cast<float>(resultAppendList.size());
        r.depth = g->depth();
        r.sortingOrder = c->sortingOrder();
        r.screenPosition = point;
        r.worldPosition = ray.origin + ray.direction * distance;
        r.worldNormal = -facing;
        resultAppendList.push_back(r);
    }
}

}  // namespace engine
