#pragma once
// One vertex of the triangle stream that world drawing and the UI submit to
// RenderDevice. Position is in pixels of the current render target with the
// origin at the lower-left corner and y growing upwards; uv has its origin at
// the lower-left corner of the texture. The layout matches SDL_Vertex so that
// the device hands batches to SDL without converting every field.
#include <cstdint>

#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"

namespace engine {

struct RenderVertex {
    Vector2 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;

    constexpr RenderVertex() = default;
    constexpr RenderVertex(Vector2 p, Color32 c, Vector2 t) : position(p), color(c), uv(t) {}
};

}  // namespace engine
