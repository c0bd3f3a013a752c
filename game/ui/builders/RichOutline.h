#pragma once
// An outline of eight shadow copies of a text's glyphs on an ellipse of
// radii (effect distance x, y), at 0°, 45°, ... 315°, under the glyphs
// themselves: rounder than the four-copy outline at large distances. The
// mesh grows ninefold.
#include <vector>

#include "engine/ui/Outline.h"
#include "engine/ui/UIVertex.h"

namespace LocalApplication {

class RichOutline : public engine::Outline {
public:
    static constexpr int kCopies = 8;

    // Reused by every rebuild, so an update allocates only when the text
    // grows.
    std::vector<engine::UIVertex> verts;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace LocalApplication
