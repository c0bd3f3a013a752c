/*
 * Builds a mesh as a vertex list plus an index list, three indices per triangle, and converts it
 * to and from a flat stream in which each triangle has its own three vertices.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    verts_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    verts_.push_back(UIVertex{position, color, uv0});
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    indices_.push_back(idx0);
    indices_.push_back(idx1);
    indices_.push_back(idx2);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Indices are relative to what is already there: with 4 vertices present, the triangles are 4,
    // 5, 6 and 6, 7, 4.
    int start = currentVertCount();
    for (const auto& v : quad) verts_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRectQuad(Vector2 posMin, Vector2 posMax, Vector2 uvMin, Vector2 uvMax, Color32 color) {
    int start = currentVertCount();
    AddVert({posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y});
    AddVert({posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y});
    AddVert({posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y});
    AddVert({posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y});
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    verts_ = stream;
    indices_.resize(stream.size());
    // Each vertex is used once, so the indices simply count up; a quad that went through the
    // stream comes back with 6 vertices instead of 4.
    for (size_t i = 0; i < stream.size(); ++i) indices_[i] = static_cast<int>(i);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) {
        // Indices that point at no vertex are dropped, as AddTriangle does not check them.
        if (i >= 0 && static_cast<size_t>(i) < verts_.size()) stream.push_back(verts_[static_cast<size_t>(i)]);
    }
}

}  // namespace engine
