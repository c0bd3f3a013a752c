#pragma once
#include <cstddef>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// Indexed triangle mesh under construction. Graphics fill it in
// OnPopulateMesh; mesh effects rewrite it in ModifyMesh, usually through the
// flat triangle stream (three vertices per triangle).
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four vertices in order around the quad; adds two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // An axis-aligned quad from posMin to posMax with uvs from uvMin to uvMax.
    void AddRectQuad(Vector2 posMin, Vector2 posMax, Vector2 uvMin, Vector2 uvMax, Color32 color);
    // Replaces the mesh by a flat triangle stream.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    void PopulateUIVertex(UIVertex& vertex, int i) const { vertex = verts_.at(static_cast<size_t>(i)); }
    void SetUIVertex(const UIVertex& vertex, int i) { verts_.at(static_cast<size_t>(i)) = vertex; }
    // Appends the mesh as a flat triangle stream to stream (cleared first).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace engine
