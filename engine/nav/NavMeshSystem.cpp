/*
 * Keeps a set of Detour meshes in step with box obstacles and answers nearest-point and path
 * queries on them. Obstacle changes only mark the meshes whose bounds they overlap; the rebuild
 * waits until NearestOnAnyMesh, which both public queries go through first. Each rebuild starts
 * again from the stored polygons and the obstacles enabled at that moment, so carving never
 * accumulates. Polygon references are used only within the query that obtained them, because a
 * rebuild replaces the mesh they point into.
 */
#include "engine/nav/NavMeshSystem.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

// The header only forward-declares Detour's types and spells the reference as unsigned int; a
// Detour built with 64-bit references would have them cut short.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "PolyHit keeps 32-bit polygon references");

constexpr int kMaxSearchNodes = 2048;
// A longer corridor is cut to its first 256 polygons, and CalculatePath then reports it as
// partial.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 256;

struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

// Touching counts as overlapping. Flat floor has bounds of no height, so a box standing exactly on
// it, say floor at y 0 and box from y 0 to 2, still carves it.
bool Overlaps(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax) {
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
           bMin.z <= aMax.z;
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(NavAreas::FilterFlags(areaMask));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace

// The bounds come from the authored polygons, not from the carved mesh, so an obstacle change is
// noticed even while the mesh is null.
struct NavMeshSystem::Instance {
    std::vector<NavPolygon> polygons;
    Vector3 boundsMin;
    Vector3 boundsMax;
    bool dirty = false;
    NavMeshPtr mesh;
    // The query holds a plain pointer to the mesh; declared after it, the query is destroyed
    // first.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;

    // Null query while obstacles cover all of the floor.
    void Install(NavMeshPtr built) {
        // The old query goes before the mesh it points into is replaced.
        query.reset();
        mesh = std::move(built);
        if (!mesh) return;
        query.reset(dtAllocNavMeshQuery());
        if (query && dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes))) query.reset();
    }
};

NavMeshSystem::NavMeshSystem(NavMeshBuildSettings settings) : settings_(settings) {}

// Defined here because destroying the instances needs the complete Instance type.
NavMeshSystem::~NavMeshSystem() = default;

// The first build happens at once with the obstacles enabled now. If they leave nothing walkable,
// the result is 0 and the instance is not kept, whereas a mesh covered later stays registered and
// can come back.
NavMeshSystem::Handle NavMeshSystem::AddNavMesh(std::vector<NavPolygon> polygons) {
    std::erase_if(polygons, [](const NavPolygon& p) { return !NavMeshBuilder::IsUsable(p); });
    if (polygons.empty()) return 0;
    auto instance = std::make_unique<Instance>();
    instance->boundsMin = instance->boundsMax = polygons.front().vertices.front();
    for (const NavPolygon& polygon : polygons) {
        for (const Vector3& v : polygon.vertices) {
            instance->boundsMin = {std::min(instance->boundsMin.x, v.x), std::min(instance->boundsMin.y, v.y),
                                   std::min(instance->boundsMin.z, v.z)};
            instance->boundsMax = {std::max(instance->boundsMax.x, v.x), std::max(instance->boundsMax.y, v.y),
                                   std::max(instance->boundsMax.z, v.z)};
        }
    }
    instance->polygons = std::move(polygons);
    instance->dirty = true;
    RebuildIfDirty(*instance);
    if (!instance->mesh) return 0;
    const Handle handle = nextMesh_++;
    instances_.emplace(handle, std::move(instance));
    return handle;
}

void NavMeshSystem::RemoveNavMesh(Handle handle) { instances_.erase(handle); }

bool NavMeshSystem::IsValidNavMesh(Handle handle) const { return instances_.contains(handle); }

NavMeshSystem::Handle NavMeshSystem::AddObstacle(const NavBox& box, bool enabled) {
    const Handle handle = nextObstacle_++;
    obstacles_.emplace(handle, Obstacle{box, enabled});
    if (enabled) Touch(box);
    return handle;
}

void NavMeshSystem::SetObstacleEnabled(Handle handle, bool enabled) {
    auto it = obstacles_.find(handle);
    // An unchanged state returns early, which spares a rebuild that would give the same mesh.
    if (it == obstacles_.end() || it->second.enabled == enabled) return;
    it->second.enabled = enabled;
    Touch(it->second.box);
}

void NavMeshSystem::MoveObstacle(Handle handle, const NavBox& box) {
    auto it = obstacles_.find(handle);
    if (it == obstacles_.end()) return;
    if (it->second.enabled) {
        // Both places matter: the mesh under the old box must regain its floor and the one under
        // the new box must lose some. A disabled obstacle carves nothing, so only its stored box
        // changes.
        Touch(it->second.box);
        Touch(box);
    }
    it->second.box = box;
}

void NavMeshSystem::RemoveObstacle(Handle handle) {
    auto it = obstacles_.find(handle);
    if (it == obstacles_.end()) return;
    if (it->second.enabled) Touch(it->second.box);
    obstacles_.erase(it);
}

void NavMeshSystem::Touch(const NavBox& box) {
    for (auto& [handle, instance] : instances_) {
        if (Overlaps(box.min(), box.max(), instance->boundsMin, instance->boundsMax)) instance->dirty = true;
    }
}

void NavMeshSystem::RebuildIfDirty(Instance& instance) {
    if (!instance.dirty) return;
    // Cleared before building, so a build that yields no mesh is not repeated at every query but
    // only after the next obstacle change.
    instance.dirty = false;
    std::vector<NavBox> boxes;
    for (const auto& [handle, obstacle] : obstacles_) {
        // An infinite box would pass the overlap test, so finiteness is checked separately.
        if (obstacle.enabled && IsFinite(obstacle.box.center) && IsFinite(obstacle.box.halfExtents) &&
            Overlaps(obstacle.box.min(), obstacle.box.max(), instance.boundsMin, instance.boundsMax)) {
            boxes.push_back(obstacle.box);
        }
    }
    instance.Install(NavMeshBuilder::Build(instance.polygons, boxes, settings_));
}

std::optional<NavMeshSystem::PolyHit> NavMeshSystem::NearestPoly(const dtNavMeshQuery& query, Vector3 at,
                                                                  const float* extents, const dtQueryFilter& filter) {
    const float center[3] = {at.x, at.y, at.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with reference 0 when no polygon matches within the extents, so both
    // must be tested. The instance is left null for NearestOnAnyMesh to fill in.
    if (dtStatusFailed(query.findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0) return std::nullopt;
    return PolyHit{nullptr, ref, {nearest[0], nearest[1], nearest[2]}};
}

std::optional<NavMeshSystem::PolyHit> NavMeshSystem::NearestOnAnyMesh(Vector3 at, const float* extents,
                                                                      const dtQueryFilter& filter) {
    std::optional<PolyHit> best;
    float bestDistance = 0.0f;
    for (auto& [handle, instance] : instances_) {
        RebuildIfDirty(*instance);
        if (!instance->query) continue;
        auto hit = NearestPoly(*instance->query, at, extents, filter);
        if (!hit) continue;
        const float distance = (hit->point - at).sqrMagnitude();
        // The strict comparison gives a tie to the mesh with the lowest handle, as the map is
        // walked in handle order.
        if (!best || distance < bestDistance) {
            bestDistance = distance;
            best = hit;
            best->instance = instance.get();
        }
    }
    return best;
}

std::optional<Vector3> NavMeshSystem::SamplePosition(Vector3 source, float maxDistance, int areaMask) {
    // The negated comparison also turns away NaN.
    if (!IsFinite(source) || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) return std::nullopt;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    auto hit = NearestOnAnyMesh(source, extents, FilterFor(areaMask));
    // The search box reaches further than the radius along its diagonals.
    if (!hit || (hit->point - source).magnitude() > maxDistance) return std::nullopt;
    return hit->point;
}

NavPath NavMeshSystem::CalculatePath(Vector3 source, Vector3 target, int areaMask) {
    NavPath path;
    if (!IsFinite(source) || !IsFinite(target)) return path;
    const dtQueryFilter filter = FilterFor(areaMask);
    const float extents[3] = {kPathEndHorizontalReach, kPathEndVerticalReach, kPathEndHorizontalReach};
    // The walk runs on the mesh whose floor lies nearest the start.
    auto from = NearestOnAnyMesh(source, extents, filter);
    if (!from) return path;
    dtNavMeshQuery& query = *from->instance->query;
    // The target is looked up on the start's mesh alone, so a path never crosses from one mesh to
    // another.
    auto to = NearestPoly(query, target, extents, filter);
    if (!to) return path;
    const dtPolyRef startRef = from->ref;
    const dtPolyRef endRef = to->ref;
    const float start[3] = {from->point.x, from->point.y, from->point.z};
    float end[3] = {to->point.x, to->point.y, to->point.z};

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    if (dtStatusFailed(query.findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPathPolys)) ||
        polyCount == 0) {
        return path;
    }
    // Detour succeeds even when it cannot reach the target and returns the corridor to the closest
    // polygon it found. Only the last polygon tells: if it is not the target's, the walk stops
    // short.
    path.partial = polys[polyCount - 1] != endRef;
    if (path.partial) {
        float reachable[3];
        if (dtStatusFailed(query.closestPointOnPoly(polys[polyCount - 1], end, reachable, nullptr))) return path;
        // The end moves onto the last polygon reached, so the corners stop where the corridor
        // does.
        std::copy(reachable, reachable + 3, end);
    }
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                                              kMaxCorners))) {
        return path;
    }
    for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    // A path that does not count as found is returned without corners, as after the early returns
    // above.
    if (!path.found()) path.corners.clear();
    return path;
}

}  // namespace engine
