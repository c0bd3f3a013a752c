#pragma once
// Where one sprite of an atlas sits: its page, its rectangle in page pixels
// (origin lower-left), pivot as fractions of the rectangle, nine-slice
// borders (left, bottom, right, top) in pixels and pixels per unit.
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace engine {

struct AtlasSprite {
    std::string name;
    int page = 0;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;
};

}  // namespace engine
