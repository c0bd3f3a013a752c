/*
 * Counts the enabled canvases, hooking the UI into the frame on the first and unhooking it on the
 * last. The layout listener prepares the root canvases, and the two render handlers draw them, one
 * per camera and one for canvases without a camera. Each CanvasEnabled needs a matching
 * CanvasDisabled, since the shared count alone decides when the hooks come and go.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/Object.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

int g_enabledCanvases = 0;
PhaseListenerId g_layoutListener = 0;
EventHandlerId g_cameraHandler = 0;
EventHandlerId g_overlayHandler = 0;

void DrawFor(const Camera* camera) {
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder()) {
        // A null camera picks the root canvases whose eventCamera is null.
        if (c->eventCamera() == camera) CanvasDrawer::Draw(*c);
    }
}

}  // namespace

void CanvasUpdateRegistry::CanvasEnabled() {
    if (g_enabledCanvases++ > 0) return;
    g_layoutListener = PlayerLoop::Add(FramePhase::Layout, &CanvasUpdateRegistry::PerformUpdate);
    g_cameraHandler = WorldRenderer::cameraRendered().Add([](Camera& camera) { DrawFor(&camera); });
    g_overlayHandler = WorldRenderer::overlayRender().Add([] { DrawFor(nullptr); });
    WorldRenderer::Install();
}

void CanvasUpdateRegistry::CanvasDisabled() {
    // The first test keeps an unmatched call from driving the count below zero.
    if (g_enabledCanvases <= 0 || --g_enabledCanvases > 0) return;
    PlayerLoop::Remove(g_layoutListener);
    WorldRenderer::cameraRendered().Remove(g_cameraHandler);
    WorldRenderer::overlayRender().Remove(g_overlayHandler);
}

void CanvasUpdateRegistry::PerformUpdate() {
    // The order matters: scale factors first, then the root rectangles, then the layout inside
    // them.
    for (CanvasScaler* s : Object::FindObjectsOfType<CanvasScaler>()) {
        if (s->isActiveAndEnabled()) s->Handle();
    }
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder()) c->UpdateRectTransform();
    LayoutRebuilder::RebuildAll();
}

void CanvasUpdateRegistry::DrawCanvases() {
    for (Camera* cam : Camera::allCameras()) DrawFor(cam);
    DrawFor(nullptr);
}

}  // namespace engine
