#pragma once
// Triangles built at run time: vertices with uvs and colours, split into
// sub-meshes that each draw with their own texture (MeshRenderer).
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Mesh {
public:
    void Clear();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    // Empty: white.
    const std::vector<Color32>& colors32() const { return colors_; }
    void SetColors(std::vector<Color32> c) { colors_ = std::move(c); }

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Keeps the first count sub-meshes (new ones are empty).
    void SetSubMeshCount(int count);
    // Three indices per triangle. A sub-mesh beyond the count is ignored.
    void SetTriangles(std::vector<int> triangles, int subMesh);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Every sub-mesh's indices in order.
    std::vector<int> triangles() const;

    // Box of the vertices in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color32> colors_;
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
};

}  // namespace engine
