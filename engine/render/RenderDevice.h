#pragma once
// The drawing surface shared by world drawing and the UI. The platform
// driver (window or headless) attaches its SDL renderer; tests attach a
// software renderer of their own. Every coordinate here is in pixels of the
// current target (the screen or a pushed render texture) with the origin at
// the lower-left corner and y upwards, as screen points are everywhere else
// in the engine; the device flips to SDL's top-down space in one place.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderVertex.h"

struct SDL_Renderer;

namespace engine {

class Texture;
class RenderTexture;

class RenderDevice {
public:
    // The driver calls Attach once its renderer exists and Detach before it
    // destroys it. Attaching again (a new renderer) makes every texture
    // upload itself anew on its next draw. width and height: screen pixels.
    static void Attach(SDL_Renderer* renderer, int width, int height);
    static void Detach();
    static bool IsAttached();
    static SDL_Renderer* Renderer();
    // Changes with every Attach; native textures made under another
    // generation belong to a renderer that is gone.
    static std::uint64_t generation();

    // Size of the window (or of the headless screen) in pixels.
    static int screenWidth();
    static int screenHeight();
    // The driver calls this when the window is resized.
    static void SetScreenSize(int width, int height);
    // The part of the screen free of cut-outs, in screen pixels. A desktop
    // window has none, so it is the whole screen unless a test sets one.
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area);

    // Size of the current target: the screen, or the innermost pushed
    // render texture.
    static int targetWidth();
    static int targetHeight();

    // Alpha-blended triangles. indices: three per triangle into vertices;
    // the overload without indices takes the vertices three at a time.
    // texture null draws vertex colours only. Nothing is drawn while no
    // renderer is attached.
    static void DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                              std::span<const int> indices);
    static void DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices);

    // Clip rectangles, in target pixels. A pushed rectangle is intersected
    // with the one in force, so nested clips only ever shrink. Each render
    // target keeps a clip stack of its own.
    static void PushClipRect(const Rect& rect);
    static void PopClipRect();
    static bool hasClipRect();
    // The clip in force; the whole target when there is none.
    static Rect clipRect();

    // Render targets: drawing goes into the innermost pushed target until
    // it is popped. Pushing null draws to the screen again (nested inside).
    static void PushRenderTarget(RenderTexture* target);
    static void PopRenderTarget();
    static RenderTexture* currentRenderTarget();

    // Replaces the pixels of the whole current target (alpha included), as
    // a camera or a render texture clear does. Ignores the clip.
    static void Clear(Color color);
    // Replaces the pixels of a rectangle of the current target, within the
    // clip in force (a camera clearing its viewport).
    static void ClearRect(const Rect& rect, Color color);

    // Reads a block of the current target. Rows come bottom row first, as
    // in Texture2D pixels. False (and out empty) when nothing is attached
    // or the block is not inside the target.
    static bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out);
    // Replaces a block of the current target with pixels (rows bottom row
    // first, alpha included, no blending), ignoring the clip: how a shader
    // that computes its result on the CPU puts it into the target. False
    // when nothing is attached, the block is not inside the target or
    // pixels is not width x height long.
    static bool WritePixels(int x, int y, int width, int height, std::span<const Color32> pixels);

    // Number of triangle batches handed to SDL since Attach.
    static std::uint64_t drawCallCount();
};

}  // namespace engine
