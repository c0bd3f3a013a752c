#pragma once
// Hooks the UI into the frame: in the layout phase the canvas scalers run,
// root canvases size themselves and layout is done; in the draw phase,
// after the world cameras, the root canvases draw. Installed while at least
// one canvas is enabled.
namespace engine {

class CanvasUpdateRegistry {
public:
    static void CanvasEnabled();
    static void CanvasDisabled();
    // The layout-phase work, also run by Canvas::ForceUpdateCanvases.
    static void PerformUpdate();
    // Draws every root canvas in order.
    static void DrawCanvases();
};

}  // namespace engine
