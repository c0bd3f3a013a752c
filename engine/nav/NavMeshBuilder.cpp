#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/nav/NavAreas.h"

namespace engine {

namespace {

// Recast reserves area 0 for "not walkable", so navigation area n is Recast
// area n + 1 while building.
unsigned char ToRecastArea(int area) { return static_cast<unsigned char>(area + 1); }

// The surface is flat ground: any step a cell high is walkable, and nothing
// overhangs, so the clearance only has to meet Recast's minimum.
constexpr int kWalkableHeightCells = 3;
constexpr int kWalkableClimbCells = 1;
// Tiny regions merge into their neighbours; none is dropped, so that no
// authored floor disappears.
constexpr int kMergeRegionArea = 20;
// Watershed regions: the monotone partition is faster but its long slivers
// lead Detour's search to poor corridors, and layer regions ignore area
// borders. A garden rebuilds in about 6 ms at the default cell size.
constexpr float kMaxEdgeErrorCells = 1.0f;
// A garden is a few hundred cells wide. The cap keeps a forged layout from
// costing seconds and hundreds of megabytes, and stays inside Recast's
// 16-bit vertex grid.
constexpr int kMaxGridCells = 2048;

struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
    }
};

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

bool NavMeshBuilder::IsUsable(const NavPolygon& polygon) {
    if (polygon.vertices.size() < 3 || !NavAreas::IsValidArea(polygon.area)) return false;
    return std::all_of(polygon.vertices.begin(), polygon.vertices.end(), [](const Vector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    });
}

NavMeshPtr NavMeshBuilder::Build(std::span<const NavPolygon> polygons, std::span<const NavBox> obstacles,
                                 const NavMeshBuildSettings& settings) {
    // Fan triangles of the convex polygons.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (const NavPolygon& polygon : polygons) {
        if (!IsUsable(polygon)) continue;
        const int first = static_cast<int>(verts.size() / 3);
        for (const Vector3& v : polygon.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
        for (int i = 1; i + 1 < static_cast<int>(polygon.vertices.size()); ++i) {
            tris.insert(tris.end(), {first, first + i, first + i + 1});
            areas.push_back(ToRecastArea(polygon.area));
        }
    }
    if (tris.empty()) return nullptr;

    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    if (!(cs > 0.0f) || !(ch > 0.0f)) return nullptr;
    float bmin[3];
    float bmax[3];
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), bmin, bmax);
    // Headroom above the highest floor for the spans and the obstacle tests.
    bmax[1] += kWalkableHeightCells * ch * 2.0f;
    int width = 0;
    int height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    if (width <= 0 || height <= 0 || width > kMaxGridCells || height > kMaxGridCells) return nullptr;

    rcContext context(false);
    RecastParts parts;
    parts.solid = rcAllocHeightfield();
    parts.compact = rcAllocCompactHeightfield();
    parts.contours = rcAllocContourSet();
    parts.polys = rcAllocPolyMesh();
    if (!parts.solid || !parts.compact || !parts.contours || !parts.polys) return nullptr;
    if (!rcCreateHeightfield(&context, *parts.solid, width, height, bmin, bmax, cs, ch)) return nullptr;
    if (!rcRasterizeTriangles(&context, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *parts.solid, kWalkableClimbCells)) {
        return nullptr;
    }
    // No ledge or low-clearance filters: the floor is exactly what was
    // authored, up to its outer edge.
    if (!rcBuildCompactHeightfield(&context, kWalkableHeightCells, kWalkableClimbCells, *parts.solid,
                                   *parts.compact)) {
        return nullptr;
    }
    for (const NavBox& box : obstacles) {
        // Span tops sit a cell above the floor they stand for.
        float lo[3] = {box.min().x, box.min().y + ch, box.min().z};
        float hi[3] = {box.max().x, box.max().y + ch, box.max().z};
        rcMarkBoxArea(&context, lo, hi, RC_NULL_AREA, *parts.compact);
    }
    if (!rcBuildDistanceField(&context, *parts.compact)) return nullptr;
    if (!rcBuildRegions(&context, *parts.compact, 0, 0, kMergeRegionArea)) return nullptr;
    if (!rcBuildContours(&context, *parts.compact, kMaxEdgeErrorCells, 0, *parts.contours, 0)) return nullptr;
    if (!rcBuildPolyMesh(&context, *parts.contours, DT_VERTS_PER_POLYGON, *parts.polys)) return nullptr;
    rcPolyMesh& mesh = *parts.polys;
    if (mesh.npolys <= 0) return nullptr;

    std::vector<unsigned char> polyAreas(mesh.npolys);
    std::vector<std::uint16_t> polyFlags(mesh.npolys);
    for (int i = 0; i < mesh.npolys; ++i) {
        const int area = static_cast<int>(mesh.areas[i]) - 1;
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = NavAreas::FlagOf(area);
    }

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = polyAreas.data();
    params.polyFlags = polyFlags.data();
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.walkableHeight = kWalkableHeightCells * ch;
    params.walkableRadius = 0.0f;
    params.walkableClimb = kWalkableClimbCells * ch;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.bmin[1] -= ch;
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return nullptr;
    NavMeshPtr navMesh(dtAllocNavMesh());
    if (!navMesh) {
        dtFree(data);
        return nullptr;
    }
    if (dtStatusFailed(navMesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return navMesh;
}

}  // namespace engine
