/*
 * Expands the mesh into a triangle stream, runs one shadow pass per diagonal offset and writes the
 * stream back.
 */
#include "engine/ui/Outline.h"

#include "engine/ui/VertexHelper.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    vh.GetUIVertexStream(stream_);
    Vector2 d = effectDistance();
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    int start = 0;
    int end = static_cast<int>(stream_.size());
    for (const Vector2& o : offsets) {
        ApplyShadowZeroAlloc(stream_, effectColor(), start, end, o.x, o.y);
        // Moves the range to what the last pass appended, the source of the next one.
        start = end;
        end = static_cast<int>(stream_.size());
    }
    vh.AddUIVertexTriangleStream(stream_);
}

}  // namespace engine
