#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace engine {

// One copy of the mesh behind it, moved by effectDistance and drawn in
// effectColor.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c);
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d);
    // The effect's alpha is multiplied by each vertex's own alpha.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // For each vertex of [start, end): appends an unchanged copy to the end
    // of verts and turns the vertex in place into a shadow vertex, moved by
    // (x, y) and coloured color. The copies come later and so draw on top.
    void ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x, float y) const;
    void ApplyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x, float y) const {
        ApplyShadowZeroAlloc(verts, color, start, end, x, y);
    }
    void Changed();

    // Reused by every rebuild.
    std::vector<UIVertex> stream_;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
