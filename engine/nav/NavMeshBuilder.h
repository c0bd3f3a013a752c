#pragma once
// Turns authored walkable polygons into one Detour mesh tile with Recast:
// the polygons are rasterised, the enabled obstacle boxes are marked
// unwalkable, and the walkable cells are traced back into polygons. The
// result lies on the authored heights: Recast keeps a span's top one cell
// above the surface it rasterised, and the tile is placed a cell lower.
#include <memory>
#include <span>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavPolygon.h"

class dtNavMesh;

namespace engine {

struct NavMeshBuildSettings {
    // Edges and carved holes are accurate to about one cell.
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBuilder {
public:
    // Polygons with fewer than three corners, a corner that is not finite or
    // an area outside NavAreas are left out. Null when nothing walkable
    // remains.
    static NavMeshPtr Build(std::span<const NavPolygon> polygons, std::span<const NavBox> obstacles,
                            const NavMeshBuildSettings& settings = {});

    // Whether the polygon can take part in a mesh (see Build).
    static bool IsUsable(const NavPolygon& polygon);
};

}  // namespace engine
