/*
 * Doubles a graphic's triangles during a mesh rebuild to put a tinted, shifted copy behind them.
 * The setters only mark the vertices dirty; the new look arrives when ModifyMesh next runs.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void Shadow::Changed() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color c) {
    effectColor_ = c;
    Changed();
}

void Shadow::SetEffectDistance(Vector2 d) {
    effectDistance_ = d;
    Changed();
}

void Shadow::SetUseGraphicAlpha(bool on) {
    useGraphicAlpha_ = on;
    Changed();
}

void Shadow::ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x,
                                  float y) const {
    verts.reserve(verts.size() + static_cast<size_t>(end - start));
    for (int i = start; i < end; ++i) {
        UIVertex v = verts[static_cast<size_t>(i)];
        verts.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c = color;
        // The slot still holds the original vertex here, so its own alpha is read before being
        // overwritten below. An effect alpha of 128 on a vertex alpha of 128 gives 128 * 128 / 255
        // = 64.
        if (useGraphicAlpha_) c.a = static_cast<std::uint8_t>(c.a * verts[static_cast<size_t>(i)].color.a / 255);
        v.color = c;
        verts[static_cast<size_t>(i)] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    vh.GetUIVertexStream(stream_);
    ApplyShadowZeroAlloc(stream_, effectColor_, 0, static_cast<int>(stream_.size()), effectDistance_.x,
                         effectDistance_.y);
    vh.AddUIVertexTriangleStream(stream_);
}

}  // namespace engine
