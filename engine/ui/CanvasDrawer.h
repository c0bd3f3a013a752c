#pragma once
// Turns one root canvas into triangles for the render device: graphics in
// hierarchy order, tinted by canvas-group alphas, clipped by rect masks and
// cut by reverse masks.
namespace engine {

class Canvas;

class CanvasDrawer {
public:
    static void Draw(Canvas& root);
};

}  // namespace engine
