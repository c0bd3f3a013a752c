#pragma once
// Draws the world every frame in FramePhase::Draw: each enabled camera in
// order of depth (its target, viewport clear, renderers in sort order), and
// after each camera the cameraRendered event (canvases that render through
// that camera draw there); after all cameras the overlayRender event
// (screen-space overlay canvases). The Draw listener is installed when the
// first camera is enabled; code that draws without any camera (a UI-only
// screen) calls Install itself.
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Camera;
class Renderer;

class WorldRenderer {
public:
    // Registers the Draw-phase listener; calling it again re-registers the
    // one listener (also after World::Reset dropped it).
    static void Install();
    static void Uninstall();

    // What the listener runs: every enabled camera, then the overlay.
    static void RenderFrame();
    // One camera into its target, then cameraRendered for it.
    static void RenderCamera(Camera& camera);

    // The renderers camera draws, in drawing order.
    static std::vector<Renderer*> SortedRenderers(const Camera& camera);

    static Event<Camera&>& cameraRendered();
    static Event<>& overlayRender();
    // After the overlay: the screen now holds the frame's whole picture,
    // which the next frame's clear wipes (reads of the screen wait for it).
    static Event<>& frameDrawn();
};

}  // namespace engine
