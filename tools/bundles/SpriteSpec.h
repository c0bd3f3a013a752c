#pragma once
// How one picture of a bundle is made: its intended size in UI pixels, the
// scale it is drawn at (full-screen art is stored at half size), pivot and
// nine-slice borders (left, bottom, right, top, in intended pixels) and, for
// pictures shown in the world, their pixels per world unit.
#include <algorithm>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace LocalApplication {

struct SpriteSpec {
    std::string name;
    int width = 96;
    int height = 96;
    float scale = 1.0f;
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector4 border;
    // Pixels per world unit at scale 1 when it is not 100: sprites shown in
    // the world at a size of their own (what grows on a creature's back).
    float pixelsPerUnit = 0.0f;

    int pixelWidth() const { return std::max(1, static_cast<int>(width * scale + 0.5f)); }
    int pixelHeight() const { return std::max(1, static_cast<int>(height * scale + 0.5f)); }
    float unitPixels() const { return (pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) * scale; }
};

}  // namespace LocalApplication
