/*
 * Runs the installed navigation hooks on small hand-made floors. A floor goes in through
 * addNavMesh, and calculatePath, samplePosition and the obstacle calls then answer from it, both
 * directly and through a real walker. The hooks are replaceable functions in CreatureServices, so
 * they have to be installed after the base fixture has reset them and before the first floor is
 * added. Resetting them again brings back defaults that find nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/NavigationInstall.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/creatures/walk/VectorEquality.h"
#include "game/creatures/walk/WalkerWorld.h"

namespace LocalApplication::walktest {

using engine::Vector3;

namespace {

constexpr int kWander = NavMeshData::WanderingAreaMask;

// A flat rectangle at height 0. Callers pass the lower corner first, so all floors here list their
// vertices in the same turning direction.
NavMeshPolygon Rect(float x0, float z0, float x1, float z1) {
    return {{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}};
}

// An L-shaped corridor (along x, then up z at its right end) and, apart
// from it, an island.
NavMeshData Corridor() {
    NavMeshData data;
    data.areaMask = kWander;
    // The first two rectangles share the edge from x = 8 to 10 at z = 2, which joins them into one
    // floor. The third begins ten units further right and touches neither.
    data.polygons = {Rect(0, 0, 10, 2), Rect(8, 2, 10, 10), Rect(20, 0, 24, 4)};
    return data;
}

}  // namespace

class NavigationHooksTest : public WalkerWorld {
protected:
    void SetUp() override {
        WalkerWorld::SetUp();
        // Must follow the base SetUp, which resets CreatureServices and would throw the installed
        // hooks away. The floor is added through one of these hooks, so it comes last.
        NavigationInstall::Install();
        mesh = CreatureServices::addNavMesh(Corridor());
        ASSERT_NE(mesh, 0);
    }
    CreatureServices::NavMeshHandle mesh = 0;
};

TEST_F(NavigationHooksTest, PathsTurnTheCornerAndStopShortOfAnIsland) {
    const auto around = CreatureServices::calculatePath({1, 0, 1}, {9, 0, 9}, -1);
    ASSERT_GE(around.size(), 3u) << "the corridor bends";
    EXPECT_TRUE(VectorEquality::Approximately(around.front(), {1, 0, 1}));
    EXPECT_TRUE(VectorEquality::Approximately(around.back(), {9, 0, 9}));
    // Corners must stay in the L with half a unit to spare. The point (5, 0, 5), on the direct
    // line between the two ends, would fail both conditions.
    for (const Vector3& corner : around) EXPECT_TRUE(corner.x >= 7.5f || corner.z <= 2.5f) << "cuts the corner";

    const auto toIsland = CreatureServices::calculatePath({1, 0, 1}, {22, 0, 2}, -1);
    for (const Vector3& corner : toIsland) EXPECT_LE(corner.x, 10.5f) << "walks no further than its own floor";

    // Mask 1 has the bit of area 0 alone, and the floor was added under the wandering mask, so no
    // polygon may be used and the path is empty.
    EXPECT_TRUE(CreatureServices::calculatePath({1, 0, 1}, {9, 0, 9}, 1).empty()) << "area 0 is not the floor's";
    EXPECT_GE(CreatureServices::calculatePath({1, 0, 1}, {9, 0, 9}, kWander).size(), 3u);

    CreatureServices::removeNavMesh(mesh);
    EXPECT_TRUE(CreatureServices::calculatePath({1, 0, 1}, {9, 0, 9}, -1).empty());
}

TEST_F(NavigationHooksTest, SamplingKeepsToTheRadiusAndTheMask) {
    struct Case {
        const char* name;
        Vector3 source;
        float radius;
        int mask;
        bool found;
        Vector3 expected;
    };
    // The floor ends at z = 2, so a source at z = 3 is one unit away from it: a radius of 1.25
    // reaches it and 0.8 does not. The mask rows use a point on the floor itself, which leaves the
    // area as the sole reason for refusal.
    const Case cases[] = {
        {"on the floor samples itself", {5, 0, 1}, 0.5f, -1, true, {5, 0, 1}},
        {"above the floor drops to it", {5, 3, 1}, 4.0f, -1, true, {5, 0, 1}},
        {"just inside the radius", {5, 0, 3}, 1.25f, -1, true, {5, 0, 2}},
        {"just outside the radius", {5, 0, 3}, 0.8f, -1, false, {}},
        {"an excluded area", {5, 0, 1}, 1.0f, 1, false, {}},
        {"the wandering area", {5, 0, 1}, 1.0f, kWander, true, {5, 0, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto point = CreatureServices::samplePosition(test.source, test.radius, test.mask);
        ASSERT_EQ(point.has_value(), test.found);
        if (point) EXPECT_LT((*point - test.expected).magnitude(), 0.15f);
    }
}

TEST_F(NavigationHooksTest, AWalkerDetoursAroundAnObstacleAndWalksStraightOnceItGoes) {
    NavMeshData wide;
    wide.areaMask = kWander;
    wide.polygons = {Rect(-6, -30, 6, -24)};
    CreatureServices::addNavMesh(wide);
    // The size is given as half extents, so the box covers x from -1 to 1 and z from -29 to -25.
    // On a floor from -30 to -24 that leaves a strip one unit wide on either side.
    const auto obstacle = CreatureServices::addNavObstacle({0, 0, -27}, {1, 5, 2}, true);
    ASSERT_NE(obstacle, 0);

    PlaceAt({-4, 0, -27});
    walker->SetSpeed(6.0f);
    bool arrived = false;
    walker->SetMove({4, 0, -27}, [&] { arrived = true; });
    EXPECT_GT(walker->corners.size(), 2u) << "goes round the box";
    // The direct way is 8 units at 0.2 a frame, forty frames; the limit leaves room for the
    // detour. The box tested below is 0.1 smaller on each side, so walking along its edge is
    // allowed.
    for (int i = 0; i < 120 && !arrived; ++i) {
        Frames(1);
        const Vector3 p = position();
        EXPECT_FALSE(p.x > -0.9f && p.x < 0.9f && p.z > -28.9f && p.z < -25.1f) << "walked through the box";
    }
    EXPECT_TRUE(arrived);
    EXPECT_LT((position() - Vector3(4, 0, -27)).magnitude(), 0.01f);

    // No frame runs between these calls, so each obstacle change has to show in the very next
    // path. Two points mean a straight line, more mean a detour.
    CreatureServices::setNavObstacleEnabled(obstacle, false);
    EXPECT_EQ(CreatureServices::calculatePath({4, 0, -27}, {-4, 0, -27}, -1).size(), 2u);
    // Enabled again before it is moved, so that the straight path comes from its new place off the
    // floor and not from being switched off.
    CreatureServices::setNavObstacleEnabled(obstacle, true);
    CreatureServices::moveNavObstacle(obstacle, {0, 0, -40}, {1, 5, 2});
    EXPECT_EQ(CreatureServices::calculatePath({4, 0, -27}, {-4, 0, -27}, -1).size(), 2u) << "moved away";
    CreatureServices::moveNavObstacle(obstacle, {0, 0, -27}, {1, 5, 2});
    EXPECT_GT(CreatureServices::calculatePath({4, 0, -27}, {-4, 0, -27}, -1).size(), 2u);
    CreatureServices::removeNavObstacle(obstacle);
    EXPECT_EQ(CreatureServices::calculatePath({4, 0, -27}, {-4, 0, -27}, -1).size(), 2u);
}

TEST_F(NavigationHooksTest, DefaultsFindNoPointAndNoPath) {
    // The floor and the hooks were in place until here, and the same queries succeed with them.
    // After the reset, the obstacle call returns 0, the value this test takes for no handle.
    CreatureServices::Reset();
    EXPECT_FALSE(CreatureServices::samplePosition({5, 0, 1}, 10.0f, -1).has_value());
    EXPECT_TRUE(CreatureServices::calculatePath({1, 0, 1}, {9, 0, 9}, -1).empty());
    EXPECT_EQ(CreatureServices::addNavObstacle({}, {1, 1, 1}, true), 0);
}

}  // namespace LocalApplication::walktest
