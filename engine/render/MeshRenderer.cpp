/*
 * Draws a mesh in screen space and reports its world-space box. Render takes the mesh from the
 * MeshFilter on each call, transforms and tints every vertex once, then issues one draw per
 * non-empty sub-mesh, all indexing the same vertex array. Textures are matched to sub-meshes by
 * index, and the two counts may differ.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderDevice.h"

namespace engine {

void MeshRenderer::SetTextureCount(int count) { textures_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

std::shared_ptr<Texture> MeshRenderer::GetTexture(int index) const {
    if (index < 0 || index >= static_cast<int>(textures_.size())) return nullptr;
    return textures_[static_cast<std::size_t>(index)];
}

void MeshRenderer::SetTexture(int index, std::shared_ptr<Texture> texture) {
    if (index < 0) return;
    if (index >= static_cast<int>(textures_.size())) textures_.resize(static_cast<std::size_t>(index) + 1);
    textures_[static_cast<std::size_t>(index)] = std::move(texture);
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Transform* t = transform();
    // With nothing to draw, the result is a zero-size box at the object's position.
    if (!filter || !filter->mesh() || filter->mesh()->vertices().empty()) return Bounds(t->position(), Vector3::zero());
    const Bounds local = filter->mesh()->bounds();
    const Matrix4x4& m = t->localToWorldMatrix();
    const Vector3 mn = local.min(), mx = local.max();
    Bounds b(m.MultiplyPoint3x4(mn), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick min or max per axis: i = 5 gives (max x, min y, max z). All eight
        // corners are needed because rotation can make any of them the extreme one.
        b.Encapsulate(m.MultiplyPoint3x4(Vector3(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z)));
    }
    return b;
}

void MeshRenderer::Render(const Camera& camera) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh()) return;
    const Mesh& mesh = *filter->mesh();
    const auto& vs = mesh.vertices();
    if (vs.empty()) return;
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors32();
    const Matrix4x4 m = camera.worldToScreenMatrix() * transform()->localToWorldMatrix();
    const Color tint = color_;
    std::vector<RenderVertex> out(vs.size());
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const Vector3 p = m.MultiplyPoint3x4(vs[i]);
        // Vertices beyond the end of the colour list take the plain tint, and those beyond the uv
        // list a default uv, so short or empty lists are fine.
        const Color c = i < colors.size() ? static_cast<Color>(colors[i]) * tint : tint;
        out[i] = RenderVertex(Vector2(p.x, p.y), c, i < uvs.size() ? uvs[i] : Vector2());
    }
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        if (tris.empty()) continue;
        const std::shared_ptr<Texture> tex = GetTexture(s);
        RenderDevice::DrawTriangles(tex.get(), out, tris);
    }
}

}  // namespace engine
