#pragma once
#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Texture;

// One vertex of a UI mesh, in the local space of the graphic's rect
// transform (canvas units, y up).
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    // Texture the uv refers to when it is not the graphic's own: a text's
    // glyphs lie on several atlas pages. Copies made by mesh effects keep it.
    const Texture* texture = nullptr;

    static UIVertex simpleVert() { return {}; }
};

}  // namespace engine
