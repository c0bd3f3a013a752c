/*
 * Builds the mesh from scratch on each call: every drawn part adds four vertices to lists shared
 * by the whole figure, while its six indices go to the list of its cell map. Build asks Draws
 * first and relies on it for valid indices into cellMaps and cells. The finished lists are then
 * moved into the mesh in one go.
 */
#include "engine/anim/AnimMeshBuilder.h"

#include <algorithm>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"

namespace engine {
namespace {

// Multiplies two 0..255 values as if they were 0..1, rounding to nearest: 128 by 128 gives (16384
// + 127) / 255 = 64, and 255 leaves the other value unchanged.
std::uint8_t Scale8(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

}  // namespace

bool AnimMeshBuilder::Draws(const AnimData& data, const AnimPartPose& pose) {
    if (pose.cell < 0 || pose.alpha <= 0.0f) return false;
    // The comparison is exact and needs both coordinates: a part at (0, 0.01) is drawn.
    if (pose.position.x == 0.0f && pose.position.y == 0.0f) return false;
    if (pose.cellMap < 0 || pose.cellMap >= static_cast<int>(data.cellMaps.size())) return false;
    return pose.cell < static_cast<int>(data.cellMaps[static_cast<std::size_t>(pose.cellMap)].cells.size());
}

void AnimMeshBuilder::Build(const AnimData& data, const std::vector<AnimPartPose>& poses, Color32 tint, Mesh& mesh) {
    const int maps = static_cast<int>(data.cellMaps.size());
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<std::vector<int>> triangles(static_cast<std::size_t>(maps));
    for (const AnimPartPose& pose : poses) {
        if (!Draws(data, pose)) continue;
        const AnimCell& cell =
            data.cellMaps[static_cast<std::size_t>(pose.cellMap)].cells[static_cast<std::size_t>(pose.cell)];
        // The same placement the part's own transform gets, so that what is
        // drawn and where the part object stands agree.
        const Matrix4x4 m = Matrix4x4::TRS(Vector3(pose.position.x, pose.position.y, 0.0f),
                                           Quaternion::Euler(0.0f, 0.0f, pose.rotation),
                                           Vector3(pose.scale.x, pose.scale.y, 1.0f));
        // Puts the pivot at the local origin: size (2, 4) with pivot (0.5, 0.5) spans -1..1 by
        // -2..2. Corners go lower left, upper left, upper right, lower right, and the uvs must
        // keep that order.
        const float x0 = -cell.pivot.x * cell.size.x, x1 = x0 + cell.size.x;
        const float y0 = -cell.pivot.y * cell.size.y, y1 = y0 + cell.size.y;
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(m.MultiplyPoint3x4(Vector3(x0, y0, 0.0f)));
        vertices.push_back(m.MultiplyPoint3x4(Vector3(x0, y1, 0.0f)));
        vertices.push_back(m.MultiplyPoint3x4(Vector3(x1, y1, 0.0f)));
        vertices.push_back(m.MultiplyPoint3x4(Vector3(x1, y0, 0.0f)));
        uvs.insert(uvs.end(), {cell.uvMin, Vector2(cell.uvMin.x, cell.uvMax.y), cell.uvMax,
                               Vector2(cell.uvMax.x, cell.uvMin.y)});
        const auto alpha = static_cast<std::uint8_t>(std::clamp(pose.alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        colors.insert(colors.end(), 4, Color32(tint.r, tint.g, tint.b, Scale8(tint.a, alpha)));
        auto& tris = triangles[static_cast<std::size_t>(pose.cellMap)];
        // The second quad has base 4 and adds 4, 5, 6 and 6, 7, 4.
        tris.insert(tris.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    // The caller passes the same mesh again at each refresh, so the old content has to go first.
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetUVs(std::move(uvs));
    mesh.SetColors(std::move(colors));
    mesh.SetSubMeshCount(maps);
    // A map without drawn parts still gets its empty list, so sub-mesh i stays cell map i, as the
    // textures expect.
    for (int i = 0; i < maps; ++i) mesh.SetTriangles(std::move(triangles[static_cast<std::size_t>(i)]), i);
}

}  // namespace engine
