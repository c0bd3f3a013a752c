/*
 * Builds each camera's drawing order and runs the drawing of a frame. SortedRenderers drops what
 * the culling mask or the frustum excludes, hands the rest to a SortTree and flattens it into a
 * plain list; RenderCamera draws that list between pushing and popping the target and clip
 * rectangle. The tree is built anew on each call, so no order is carried from one frame to the
 * next. What lasts is the id of the Draw listener and the three events.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine {

namespace {

// 0 while no listener is registered.
PhaseListenerId g_listener = 0;

// One item of a sort list: a renderer, or a group with its own sorted list.
struct SortNode {
    // A null renderer marks a group node: Flatten then descends into children instead of drawing.
    Renderer* renderer = nullptr;
    SortingGroup* group = nullptr;
    int layer = 0;
    int order = 0;
    float distance = 0.0f;
    int tiebreak = 0;
    std::vector<SortNode*> children;
};

// The nearest enabled group on the object or above it.
SortingGroup* GroupAbove(const Transform* t) {
    // Starts at t itself, so a group on the renderer's own object counts. A null t yields null,
    // which ends ListFor's climb at the root list.
    for (; t; t = t->parent()) {
        for (SortingGroup* g : t->gameObject()->GetComponents<SortingGroup>()) {
            if (g->isActiveAndEnabled()) return g;
        }
    }
    return nullptr;
}

// A group takes one place among its siblings by its own layer, order and distance, and its members
// are sorted only among themselves. So a renderer of order 100 in a group of order 0 still draws
// before a sibling of that group with order 1 in the same layer.
class SortTree {
public:
    SortTree(const Camera& camera) : camera_(camera) {
        const Transform* t = camera.transform();
        camPos_ = t->position();
        axis_ = camera.transparencySortMode() == TransparencySortMode::CustomAxis ? camera.transparencySortAxis()
                                                                                 : t->forward();
    }

    void Add(Renderer* r) {
        SortNode* n = NewNode();
        n->renderer = r;
        n->layer = r->sortingLayerID();
        n->order = r->sortingOrder();
        n->distance = Distance(r->transform()->position());
        n->tiebreak = r->GetInstanceID();
        ListFor(GroupAbove(r->transform())).push_back(n);
    }

    void Flatten(std::vector<Renderer*>& out) { Flatten(roots_, out); }

private:
    // With a custom axis the camera position plays no part. For axis (0, 1, 0) an object at y = 3
    // gets distance 3 and one at y = 1 gets 1, so the higher one is drawn first and the lower one
    // covers it.
    float Distance(Vector3 p) const {
        return camera_.transparencySortMode() == TransparencySortMode::CustomAxis ? Vector3::Dot(p, axis_)
                                                                                 : Vector3::Dot(p - camPos_, axis_);
    }

    // Each node is allocated on its own, so the raw pointers in the lists and in groups_ stay
    // valid while nodes_ grows.
    SortNode* NewNode() {
        nodes_.push_back(std::make_unique<SortNode>());
        return nodes_.back().get();
    }

    std::vector<SortNode*>& ListFor(SortingGroup* g) {
        if (!g) return roots_;
        auto it = groups_.find(g);
        if (it != groups_.end()) return it->second->children;
        SortNode* n = NewNode();
        n->group = g;
        n->layer = g->sortingLayerID();
        n->order = g->sortingOrder();
        n->distance = Distance(g->transform()->position());
        n->tiebreak = g->GetInstanceID();
        groups_.emplace(g, n);
        // The search goes on from the parent: from the group's own transform it would find g again
        // and put the node among its own children, out of reach of the roots.
        ListFor(GroupAbove(g->transform()->parent())).push_back(n);
        return n->children;
    }

    static void Flatten(std::vector<SortNode*>& list, std::vector<Renderer*>& out) {
        // The instance id settles full ties, so objects at equal distance don't swap places when
        // they are added in another order.
        std::stable_sort(list.begin(), list.end(), [](const SortNode* a, const SortNode* b) {
            if (a->layer != b->layer) return a->layer < b->layer;
            if (a->order != b->order) return a->order < b->order;
            if (a->distance != b->distance) return a->distance > b->distance;  // farther first
            return a->tiebreak < b->tiebreak;
        });
        for (SortNode* n : list) {
            if (n->renderer) {
                out.push_back(n->renderer);
            } else {
                Flatten(n->children, out);
            }
        }
    }

    const Camera& camera_;
    Vector3 camPos_;
    Vector3 axis_;
    std::vector<std::unique_ptr<SortNode>> nodes_;
    std::unordered_map<SortingGroup*, SortNode*> groups_;
    std::vector<SortNode*> roots_;
};

}  // namespace

void WorldRenderer::Install() {
    // Without the removal a second call would leave two listeners and draw each frame twice.
    if (g_listener) PlayerLoop::Remove(g_listener);
    g_listener = PlayerLoop::Add(FramePhase::Draw, [] { RenderFrame(); });
}

void WorldRenderer::Uninstall() {
    if (g_listener) PlayerLoop::Remove(g_listener);
    g_listener = 0;
}

Event<Camera&>& WorldRenderer::cameraRendered() {
    static Event<Camera&> e;
    return e;
}

Event<>& WorldRenderer::overlayRender() {
    static Event<> e;
    return e;
}

Event<>& WorldRenderer::frameDrawn() {
    static Event<> e;
    return e;
}

std::vector<Renderer*> WorldRenderer::SortedRenderers(const Camera& camera) {
    const auto planes = camera.CalculateFrustumPlanes();
    SortTree tree(camera);
    for (Renderer* r : Renderer::enabledRenderers()) {
        // The mask has one bit per layer: layer 3 is tested against 1 << 3 = 8.
        if ((camera.cullingMask() & (1 << r->gameObject()->layer())) == 0) continue;
        if (!GeometryUtility::TestPlanesAABB(planes, r->bounds())) continue;
        tree.Add(r);
    }
    std::vector<Renderer*> out;
    tree.Flatten(out);
    return out;
}

void WorldRenderer::RenderCamera(Camera& camera) {
    if (!RenderDevice::IsAttached()) return;
    RenderDevice::PushRenderTarget(camera.targetTexture().get());
    const Rect viewport = camera.pixelRect();
    RenderDevice::PushClipRect(viewport);
    const CameraClearFlags flags = camera.clearFlags();
    // Skybox clears to the background colour just as SolidColor does; other flags keep the pixels
    // already there.
    if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox) {
        RenderDevice::ClearRect(viewport, camera.backgroundColor());
    }
    for (Renderer* r : SortedRenderers(camera)) r->Render(camera);
    // Invoked before the pops, so what the listeners draw lands in this camera's target and clip
    // rectangle.
    cameraRendered().Invoke(camera);
    RenderDevice::PopClipRect();
    RenderDevice::PopRenderTarget();
}

void WorldRenderer::RenderFrame() {
    for (Camera* c : Camera::allCameras()) RenderCamera(*c);
    overlayRender().Invoke();
    frameDrawn().Invoke();
}

}  // namespace engine
