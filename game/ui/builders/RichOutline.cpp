#include "game/ui/builders/RichOutline.h"

#include <cmath>
#include <numbers>

#include "engine/ui/VertexHelper.h"

namespace LocalApplication {

void RichOutline::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    vh.GetUIVertexStream(verts);
    const engine::Color32 color = effectColor();
    const engine::Vector2 d = effectDistance();
    // Each pass turns the untouched copies of the last pass into shadows
    // and appends fresh copies, which end up last and so on top.
    int start = 0;
    int end = static_cast<int>(verts.size());
    for (int i = 0; i < kCopies; ++i) {
        const double angle = i * 2.0 * std::numbers::pi / kCopies;
        ApplyShadowZeroAlloc(verts, color, start, end, d.x * static_cast<float>(std::cos(angle)),
                             d.y * static_cast<float>(std::sin(angle)));
        start = end;
        end = static_cast<int>(verts.size());
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace LocalApplication
