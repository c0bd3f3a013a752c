/*
 * Checks how a NavMeshSystem answers queries over flat walkable polygons at height zero: nearest
 * points, corner paths, area masks and carving by box obstacles. Each test builds its own system,
 * adds meshes from polygon lists and reads the outcome back through handles, sampled points and
 * paths. Points well inside the floor are compared exactly, while points on a traced edge get
 * kCell of slack. The obstacle tests query straight after an add, move, toggle or removal, so a
 * change has to show in the very next query.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/nav/NavMeshSystem.h"

using namespace engine;

namespace {

constexpr int kWander = 3;
// A mask holds one bit per area index, so area 3 is chosen by the value 8 and area 0 by the value
// 1.
constexpr int kWanderMask = 1 << kWander;
// Recast traces edges to within about a cell.
const float kCell = NavMeshBuildSettings{}.cellSize * 1.2f;

// Takes two opposite corners, not a corner and a size. With x0 < x1 and z0 < z1 the corners run in
// the same order as those of GardenFloor.
NavPolygon Rect(float x0, float z0, float x1, float z1, int area = kWander) {
    return {{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}, area};
}

// The walkable floor of the first garden: a wide band and a trapezoid in
// front of it that narrows towards the fence.
std::vector<NavPolygon> GardenFloor() {
    // Both polygons share the whole edge at z = 1, so the floor runs without a gap from z = -3.5
    // to z = 5.5. The obstacle tests choose their boxes and probe points from these limits.
    return {
        {{{-10.5f, 0, -3.5f}, {10.5f, 0, -3.5f}, {10.5f, 0, 1}, {-10.5f, 0, 1}}, kWander},
        {{{-10.5f, 0, 1}, {10.5f, 0, 1}, {9.5f, 0, 5.5f}, {-9.5f, 0, 5.5f}}, kWander},
    };
}

float PathLength(const NavPath& path) {
    float length = 0;
    // Starting at 1 keeps an empty or single-corner path at length 0, with no subtraction from an
    // unsigned size.
    for (size_t i = 1; i < path.corners.size(); ++i) length += (path.corners[i] - path.corners[i - 1]).magnitude();
    return length;
}

// Whether the segment from a to b passes through the open rectangle in x, z.
bool Crosses(Vector3 a, Vector3 b, float x0, float z0, float x1, float z1) {
    // Tests 101 evenly spaced points instead of solving the intersection, so a cut shorter than
    // one step can slip through; on a segment 12 long a step is 0.12. The comparisons are strict,
    // so running along the border does not count as crossing.
    for (int i = 0; i <= 100; ++i) {
        const Vector3 p = a + (b - a) * (i / 100.0f);
        if (p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1) return true;
    }
    return false;
}

TEST(NavMeshSystemTest, HandlesAreValidUntilRemovedAndNeverReused) {
    NavMeshSystem nav;
    const auto a = nav.AddNavMesh(GardenFloor());
    const auto b = nav.AddNavMesh({Rect(20, 0, 24, 4)});
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_FALSE(nav.IsValidNavMesh(0));

    nav.RemoveNavMesh(a);
    // Removing a handle twice, or removing 0, has to be harmless and leave the other mesh alone.
    nav.RemoveNavMesh(a);
    nav.RemoveNavMesh(0);
    EXPECT_FALSE(nav.IsValidNavMesh(a));
    EXPECT_TRUE(nav.IsValidNavMesh(b));
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 1.0f).has_value()) << "a removed mesh is not queried";

    // The same polygons are added again on purpose: if the freed handle were handed out a second
    // time, the stale value in a would silently name the new mesh.
    const auto c = nav.AddNavMesh(GardenFloor());
    EXPECT_NE(c, a);
    EXPECT_FALSE(nav.IsValidNavMesh(a));
}

TEST(NavMeshSystemTest, UnusablePolygonsAddNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: no polygons, too few corners, a NaN coordinate, an area just below and one just
    // past the valid indices, corners on one line that enclose nothing, and a square two million
    // units wide. Each is expected to give 0, the handle that stands for no mesh.
    const std::vector<std::vector<NavPolygon>> cases = {
        {},
        {{{{0, 0, 0}, {1, 0, 0}}, kWander}},
        {{{{0, 0, 0}, {1, 0, nan}, {1, 0, 1}}, kWander}},
        {Rect(0, 0, 2, 2, -1)},
        {Rect(0, 0, 2, 2, NavAreas::Count)},
        {{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, kWander}},
        {Rect(-1e6f, -1e6f, 1e6f, 1e6f)},
    };
    NavMeshSystem nav;
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(nav.AddNavMesh(cases[i]), 0) << "case " << i;

    // A bad polygon beside good ones is only left out.
    auto mixed = GardenFloor();
    mixed.push_back({{{0, 0, 0}, {1, 0, 0}}, kWander});
    EXPECT_NE(nav.AddNavMesh(mixed), 0);
}

TEST(NavMeshSystemTest, PointsOnTheMeshSampleToThemselvesAtHeightZero) {
    NavMeshSystem nav;
    ASSERT_NE(nav.AddNavMesh(GardenFloor()), 0);
    // Apart from the origin, the points sit close to an outer edge or to the seam at z = 1, where
    // snapping to cells would show first.
    const Vector3 points[] = {{0, 0, 0}, {-9.5f, 0, 4.5f}, {10.2f, 0, -3.3f}, {3.37f, 0, 0.99f}, {-0.13f, 0, 5.3f}};
    for (const Vector3& p : points) {
        for (float height : {0.0f, 0.45f, -0.3f}) {
            auto hit = nav.SamplePosition({p.x, height, p.z}, 1.0f, kWanderMask);
            ASSERT_TRUE(hit.has_value()) << p.x << "," << p.z;
            // Exact comparison is intended: x and z must come back unchanged, and only the height
            // is replaced by that of the floor.
            EXPECT_EQ(hit->x, p.x);
            EXPECT_EQ(hit->z, p.z);
            EXPECT_EQ(hit->y, 0.0f);
        }
    }
}

TEST(NavMeshSystemTest, SamplingKeepsToTheRadiusAsATrueDistance) {
    NavMeshSystem nav;
    ASSERT_NE(nav.AddNavMesh({Rect(0, 0, 4, 4)}), 0);
    struct Case {
        Vector3 source;
        float radius;
        bool found;
    };
    // The floor ends at x = 4, so {6, 0, 2} is 2 away and the radii 2.1 and 1.9 lie on either side
    // of that. From {5, 0, 5} the corner is about 1.414 away. The negative radius finds nothing
    // although its source lies on the floor.
    const Case cases[] = {
        {{6, 0, 2}, 2.1f, true},     // straight out from an edge
        {{6, 0, 2}, 1.9f, false},
        {{5, 0, 5}, 1.5f, true},     // diagonal from a corner: sqrt(2)
        {{5, 0, 5}, 1.3f, false},    // inside the search box, outside the sphere
        {{2, 3, 2}, 2.9f, false},    // high above the floor
        {{2, 3, 2}, 3.1f, true},
        {{2, 0, 2}, -1.0f, false},
    };
    for (const Case& c : cases) {
        auto hit = nav.SamplePosition(c.source, c.radius);
        EXPECT_EQ(hit.has_value(), c.found) << c.source.x << "," << c.source.y << "," << c.source.z << " r " << c.radius;
        if (hit) {
            // No tolerance here: a returned point may never be farther away than the caller asked
            // for.
            EXPECT_LE((*hit - c.source).magnitude(), c.radius);
        }
    }
    // With radius to spare, the result still has to be the closest edge point, not just some point
    // within reach.
    auto edge = nav.SamplePosition({6, 0, 2}, 3.0f);
    ASSERT_TRUE(edge.has_value());
    EXPECT_NEAR(edge->x, 4.0f, kCell);
    EXPECT_NEAR(edge->z, 2.0f, kCell);
}

TEST(NavMeshSystemTest, TheAreaMaskChoosesThePolygons) {
    NavMeshSystem nav;
    // Wandering floor on the left, a plain area-0 strip on the right.
    ASSERT_NE(nav.AddNavMesh({Rect(0, 0, 4, 4, kWander), Rect(6, 0, 10, 4, 0)}), 0);
    struct Case {
        int mask;
        float expectedX;  // where a point in the right strip samples to; NAN: nothing
    };
    // The probe at x = 8 lies inside the area-0 strip, so any mask with bit 0 returns it in place.
    // With the wandering bit alone the nearest floor is the edge at x = 4, which is 4 away and
    // within the radius of 5.
    const Case cases[] = {
        {NavAreas::AllAreas, 8.0f},
        {1, 8.0f},
        {kWanderMask, 4.0f},
        {kWanderMask | 1, 8.0f},
        {0, NAN},
        {1 << 5, NAN},
    };
    for (const Case& c : cases) {
        auto hit = nav.SamplePosition({8, 0, 2}, 5.0f, c.mask);
        // NAN never compares equal, not even to itself, so the marker has to be tested with isnan.
        if (std::isnan(c.expectedX)) {
            EXPECT_FALSE(hit.has_value()) << "mask " << c.mask;
        } else {
            ASSERT_TRUE(hit.has_value()) << "mask " << c.mask;
            EXPECT_NEAR(hit->x, c.expectedX, kCell) << "mask " << c.mask;
        }
    }
}

TEST(NavMeshSystemTest, PathsRunAsCornersAndAvoidOtherAreas) {
    NavMeshSystem nav;
    // An L of wandering floor, with an area-0 shortcut across its inside.
    ASSERT_NE(nav.AddNavMesh({Rect(0, 0, 10, 2), Rect(8, 2, 10, 10), Rect(0, 2, 8, 10, 0)}), 0);

    const NavPath straight = nav.CalculatePath({1, 0, 1}, {7, 0, 1}, kWanderMask);
    ASSERT_EQ(straight.corners.size(), 2u);
    EXPECT_EQ(straight.corners.front(), Vector3(1, 0, 1));
    EXPECT_EQ(straight.corners.back(), Vector3(7, 0, 1));
    EXPECT_FALSE(straight.partial);

    const NavPath around = nav.CalculatePath({1, 0, 1}, {9, 0, 9}, kWanderMask);
    ASSERT_GE(around.corners.size(), 3u);
    EXPECT_EQ(around.corners.back(), Vector3(9, 0, 9));
    for (size_t i = 1; i < around.corners.size(); ++i) {
        // The rectangle is the area-0 square drawn in by 0.1 where it touches the L, so a path
        // that hugs the inner corner at (8, 2) is not taken for a cut.
        EXPECT_FALSE(Crosses(around.corners[i - 1], around.corners[i], 0.1f, 2.1f, 7.9f, 10))
            << "segment " << i << " cuts through the other area";
    }

    const NavPath shortcut = nav.CalculatePath({1, 0, 1}, {9, 0, 9}, NavAreas::AllAreas);
    ASSERT_TRUE(shortcut.found());
    // The direct line is about 11.3 long, while bending round the inner corner at (8, 2) takes
    // about 14.1.
    EXPECT_LT(PathLength(shortcut), PathLength(around));
}

TEST(NavMeshSystemTest, UnreachableTargetsGiveNoPath) {
    NavMeshSystem nav;
    ASSERT_NE(nav.AddNavMesh({Rect(0, 0, 4, 4), Rect(10, 0, 14, 4)}), 0);
    EXPECT_FALSE(nav.CalculatePath({2, 0, 2}, {30, 0, 2}).found()) << "target off every mesh";
    EXPECT_FALSE(nav.CalculatePath({30, 0, 2}, {2, 0, 2}).found()) << "start off every mesh";
    EXPECT_FALSE(nav.CalculatePath({2, 0, 2}, {2, 0, 2}).found()) << "already there";
    EXPECT_FALSE(nav.CalculatePath({2, 0, 2}, {3, 0, 3}, 1).found()) << "area not in the mask";

    // The target stands on a second island that starts at x = 10. The walk is reported as partial,
    // and none of its corners may leave the first island, which ends at x = 4.
    const NavPath island = nav.CalculatePath({2, 0, 2}, {12, 0, 2});
    EXPECT_TRUE(island.partial);
    for (const Vector3& corner : island.corners) EXPECT_LE(corner.x, 4 + kCell);
}

TEST(NavMeshSystemTest, EnabledObstaclesCarveTheFloorUntilDisabledOrRemoved) {
    NavMeshSystem nav;
    ASSERT_NE(nav.AddNavMesh(GardenFloor()), 0);
    const Vector3 from{-6, 0, 0};
    const Vector3 to{6, 0, 0};
    // A floor goods across the middle, leaving a way round at the back.
    const NavBox box{{0, 0, 0.5f}, {1.5f, 50, 3.5f}};

    // A NavBox is a centre and half extents: this one covers x from -1.5 to 1.5 and z from -3 to
    // 4, leaving 0.5 of floor free at the back and 1.5 at the front. The false adds it disabled.
    const auto obstacle = nav.AddObstacle(box, false);
    ASSERT_NE(obstacle, 0);
    EXPECT_EQ(nav.CalculatePath(from, to).corners.size(), 2u) << "a disabled obstacle carves nothing";

    nav.SetObstacleEnabled(obstacle, true);
    const NavPath detour = nav.CalculatePath(from, to);
    ASSERT_TRUE(detour.found());
    EXPECT_FALSE(detour.partial);
    EXPECT_GT(detour.corners.size(), 2u);
    for (size_t i = 1; i < detour.corners.size(); ++i) {
        EXPECT_FALSE(Crosses(detour.corners[i - 1], detour.corners[i], -1.4f, -2.9f, 1.4f, 3.9f));
    }
    auto pushedOut = nav.SamplePosition({0, 0, 0.5f}, 3.0f);
    ASSERT_TRUE(pushedOut.has_value());
    // From the middle of the box the sides are 1.5 away and the front and back 3.5, so the sample
    // has to come out at a side; 0.05 is left for edge tracing.
    EXPECT_GE(std::abs(pushedOut->x), 1.45f);
    EXPECT_EQ(pushedOut->y, 0.0f);
    auto untouched = nav.SamplePosition({-6, 0, 0}, 1.0f);
    ASSERT_TRUE(untouched.has_value());
    EXPECT_EQ(*untouched, Vector3(-6, 0, 0));

    // Moved to block the back too: only the front way is left.
    nav.MoveObstacle(obstacle, {{0, 0, -1}, {1.5f, 50, 3}});
    // The box now covers z from -4 to 2, past the back edge of the floor at -3.5. The point at z =
    // 3.5, inside the old box, must be floor again.
    EXPECT_TRUE(nav.SamplePosition({0, 0, 3.5f}, 0.1f).has_value());
    EXPECT_FALSE(nav.SamplePosition({0, 0, -3}, 0.1f).has_value());

    nav.SetObstacleEnabled(obstacle, false);
    EXPECT_EQ(nav.CalculatePath(from, to).corners.size(), 2u);
    // Enabled again first, so that the removal itself has to clear the carving.
    nav.SetObstacleEnabled(obstacle, true);
    nav.RemoveObstacle(obstacle);
    EXPECT_EQ(nav.CalculatePath(from, to).corners.size(), 2u);
    nav.RemoveObstacle(obstacle);
}

TEST(NavMeshSystemTest, AnObstacleAcrossTheWholeFloorCutsThePath) {
    NavMeshSystem nav;
    const auto mesh = nav.AddNavMesh(GardenFloor());
    // Placed elsewhere first: moving it in must still carve this floor.
    const auto wall = nav.AddObstacle({{50, 0, 1}, {0.5f, 50, 10}});
    EXPECT_EQ(nav.CalculatePath({-6, 0, 0}, {6, 0, 0}).corners.size(), 2u);
    nav.MoveObstacle(wall, {{0, 0, 1}, {0.5f, 50, 10}});
    // The wall now covers x from -0.5 to 0.5 and z from -9 to 11, deeper than the floor, so the
    // path can only end on the side where it began.
    const NavPath path = nav.CalculatePath({-6, 0, 0}, {6, 0, 0});
    EXPECT_TRUE(path.partial);
    for (const Vector3& corner : path.corners) EXPECT_LT(corner.x, 0.0f);

    // Covering all of it leaves the mesh valid but empty.
    nav.MoveObstacle(wall, {{0, 0, 1}, {20, 50, 10}});
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 5.0f).has_value());
    EXPECT_TRUE(nav.IsValidNavMesh(mesh));
    // The whole floor has to come back, so carving must not use up the surface the mesh was built
    // from.
    nav.RemoveObstacle(wall);
    EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 5.0f).has_value());
}

TEST(NavMeshSystemTest, ObstaclesCarveOnlyWhereTheyMeetTheFloor) {
    struct Case {
        const char* name;
        NavBox box;
        bool carves;
    };
    // The hanging box reaches from y = 1 to y = 2, clear of the floor, while the others touch
    // height zero. The thin one is 0.04 deep in z and must not vanish between cells.
    const Case cases[] = {
        {"standing on the floor", {{0, 0.5f, 0}, {1, 0.5f, 1}}, true},
        {"a flat sheet on the floor", {{0, 0, 0}, {1, 0.01f, 1}}, true},
        {"thinner than a cell", {{0, 0, 0}, {1, 1, 0.02f}}, true},
        {"hanging above the floor", {{0, 1.5f, 0}, {1, 0.5f, 1}}, false},
    };
    for (const Case& c : cases) {
        NavMeshSystem nav;
        ASSERT_NE(nav.AddNavMesh(GardenFloor()), 0);
        nav.AddObstacle(c.box);
        // The tiny radius asks whether there is floor at this very spot; a larger one could reach
        // the rim of the hole and hide the carving.
        EXPECT_EQ(!nav.SamplePosition({0, 0, 0}, 0.01f).has_value(), c.carves) << c.name;
        EXPECT_TRUE(nav.SamplePosition({3, 0, 0}, 0.01f).has_value()) << c.name;
    }
}

TEST(NavMeshSystemTest, QueriesCoverEveryMeshInstance) {
    NavMeshSystem nav;
    ASSERT_NE(nav.AddNavMesh({Rect(0, 0, 4, 4)}), 0);
    ASSERT_NE(nav.AddNavMesh({Rect(4.4f, 0, 8.4f, 4)}), 0);
    // Both meshes are within the radius, with edges 1.6 and 6 away, so the search must compare
    // them instead of stopping at the first one added.
    auto nearest = nav.SamplePosition({10, 0, 2}, 7.0f);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_NEAR(nearest->x, 8.4f, kCell);
    // The start is within reach of both meshes; the walk runs on the nearer.
    const NavPath onSecond = nav.CalculatePath({4.45f, 0, 1}, {7, 0, 3});
    // The second mesh begins at x = 4.4, so the start lies 0.05 inside it and 0.45 from the first.
    ASSERT_EQ(onSecond.corners.size(), 2u);
    EXPECT_EQ(onSecond.corners.back(), Vector3(7, 0, 3));
}

}  // namespace
