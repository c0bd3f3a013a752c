#pragma once
// The navigation meshes of the running world: mesh instances added and
// removed by handle, box obstacles that carve every mesh they overlap while
// enabled, and the queries over all of them. A mesh an obstacle change
// touches is rebuilt once, at its next query.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavPolygon.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshSystem {
public:
    // Handles count up from 1 and are never reused; 0 is invalid.
    using Handle = int;

    explicit NavMeshSystem(NavMeshBuildSettings settings = {});
    ~NavMeshSystem();
    NavMeshSystem(const NavMeshSystem&) = delete;
    NavMeshSystem& operator=(const NavMeshSystem&) = delete;

    // 0 when no usable polygon was given (see NavMeshBuilder).
    Handle AddNavMesh(std::vector<NavPolygon> polygons);
    void RemoveNavMesh(Handle handle);
    bool IsValidNavMesh(Handle handle) const;

    Handle AddObstacle(const NavBox& box, bool enabled = true);
    void SetObstacleEnabled(Handle handle, bool enabled);
    void MoveObstacle(Handle handle, const NavBox& box);
    void RemoveObstacle(Handle handle);

    // The nearest point of a polygon of an area in areaMask that lies within
    // maxDistance of source (a true distance, not a box).
    std::optional<Vector3> SamplePosition(Vector3 source, float maxDistance, int areaMask = NavAreas::AllAreas);

    // The corners of a walk from source to target over the areas of
    // areaMask, on the mesh that source stands on.
    NavPath CalculatePath(Vector3 source, Vector3 target, int areaMask = NavAreas::AllAreas);

    // How far from the mesh a path's ends may lie.
    static constexpr float kPathEndHorizontalReach = 0.5f;
    static constexpr float kPathEndVerticalReach = 2.0f;

private:
    struct Instance;
    struct Obstacle {
        NavBox box;
        bool enabled = true;
    };

    struct PolyHit {
        Instance* instance;
        unsigned int ref;
        Vector3 point;
    };
    static std::optional<PolyHit> NearestPoly(const dtNavMeshQuery& query, Vector3 at, const float* extents,
                                              const dtQueryFilter& filter);
    // The nearest polygon over every mesh, rebuilding the meshes that wait.
    std::optional<PolyHit> NearestOnAnyMesh(Vector3 at, const float* extents, const dtQueryFilter& filter);
    void Touch(const NavBox& box);
    void RebuildIfDirty(Instance& instance);

    NavMeshBuildSettings settings_;
    std::map<Handle, std::unique_ptr<Instance>> instances_;
    std::map<Handle, Obstacle> obstacles_;
    Handle nextMesh_ = 1;
    Handle nextObstacle_ = 1;
};

}  // namespace engine
