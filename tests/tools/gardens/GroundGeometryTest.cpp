/*
 * Checks the flat-polygon predicates of GroundGeometry: convexity, whether a point lies inside,
 * and whether two polygons meet. The tests build their shapes from x and z pairs and run them
 * through tables of expected answers. Borders count as part of a polygon, while corners in a
 * straight line do not count as convex.
 */
#include <gtest/gtest.h>

#include "tools/gardens/GroundGeometry.h"

namespace LocalApplication {
namespace {

using Polygon = std::vector<engine::Vector3>;

// Puts the corners at height 0 in the order given, which matters because the convexity cases
// depend on the winding.
Polygon Flat(std::initializer_list<std::pair<float, float>> xz) {
    Polygon polygon;
    for (const auto& [x, z] : xz) polygon.push_back({x, 0, z});
    return polygon;
}

TEST(GroundGeometryTest, ConvexMeansOneTurnOneWay) {
    // Both windings are accepted, but each corner must really turn, and in the same direction. The
    // eight-pointed case turns alternately left and right, because its 0.6 corners lie inside the
    // line between their neighbours.
    const std::pair<Polygon, bool> cases[] = {
        {Flat({{0, 0}, {1, 0}, {0, 1}}), true},
        {Flat({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), true},                   // the other way round
        {Flat({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), false},                  // crossed
        {Flat({{0, 0}, {1, 0}, {2, 0}, {1, 1}}), false},                  // three in a line
        {Flat({{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}), false},       // dented
        {Flat({{0, 2}, {0.6f, 0.6f}, {2, 0}, {0.6f, -0.6f}, {0, -2}, {-0.6f, -0.6f}, {-2, 0}, {-0.6f, 0.6f}}), false},
        {Flat({{0, 0}, {1, 0}}), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The index is printed on failure because the cases carry no names.
        EXPECT_EQ(GroundGeometry::IsConvex(cases[i].first), cases[i].second) << i;
    }
}

TEST(GroundGeometryTest, ContainsTheBorderAndTouchFindsSharedPoints) {
    const Polygon square = Flat({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_TRUE(GroundGeometry::Contains(square, {1, 0, 1}));
    EXPECT_TRUE(GroundGeometry::Contains(square, {2, 0, 1}));
    // A point 0.01 beyond the edge is already outside, so any rounding tolerance has to stay below
    // that.
    EXPECT_FALSE(GroundGeometry::Contains(square, {2.01f, 0, 1}));
    const std::pair<Polygon, bool> others[] = {
        {Flat({{2, 0.5f}, {3, 0.5f}, {3, 1.5f}, {2, 1.5f}}), true},   // part of an edge
        {Flat({{2, 2}, {3, 2}, {3, 3}}), true},                       // a corner
        {Flat({{-1, 1}, {3, 1}, {1, 3}}), true},                      // across, no corner inside the square
        {Flat({{0.5f, 0.5f}, {1, 0.5f}, {1, 1}}), true},              // inside
        {Flat({{2.1f, 0}, {3, 0}, {3, 1}}), false},
    };
    for (std::size_t i = 0; i < std::size(others); ++i) {
        EXPECT_EQ(GroundGeometry::Touch(square, others[i].first), others[i].second) << i;
        // Swapping the arguments must not change the answer. The inside case shows why: the
        // triangle's corners lie in the square, but none of the square's lie in the triangle.
        EXPECT_EQ(GroundGeometry::Touch(others[i].first, square), others[i].second) << i;
    }
}

}  // namespace
}  // namespace LocalApplication
