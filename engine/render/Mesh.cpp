/*
 * Stores vertex data and per-sub-mesh index lists, keeping the bounds in step whenever the
 * vertices are replaced. Indices, uvs and colours are not checked against the vertex count.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.clear();
    bounds_ = Bounds();
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
}

void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0) return;
    // Sub-mesh 0 is created on demand; higher ones need SetSubMeshCount first, and again after
    // Clear, which drops them all.
    if (subMeshes_.empty() && subMesh == 0) subMeshes_.resize(1);
    if (subMesh >= static_cast<int>(subMeshes_.size())) return;
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= static_cast<int>(subMeshes_.size())) return kNone;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex rather than a default box keeps the origin out of the bounds
    // of a mesh that lies away from it.
    bounds_ = Bounds(vertices_.front(), Vector3::zero());
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

}  // namespace engine
