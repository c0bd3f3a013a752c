/*
 * Decides convexity, containment and contact of polygons from the sign of one cross product, and
 * ignores y throughout. Contains relies on its polygon being convex, which IsConvex establishes,
 * and Touch builds on Contains plus an edge-against-edge test.
 */
#include "tools/gardens/GroundGeometry.h"

#include <algorithm>
#include <cmath>

namespace LocalApplication::GroundGeometry {
namespace {

// Mostly compared with a cross product, which grows with edge length: along an edge of length 10
// it allows a point 0.00001 off the line.
constexpr float kTolerance = 1e-4f;

// Twice the signed area of the triangle o, a, b. For (x, z) corners (0,0), (1,0), (0,1) it is 1;
// swapping the last two gives -1, and corners in a line give 0.
float Cross(engine::Vector3 o, engine::Vector3 a, engine::Vector3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// The cross product only puts p on the endless line through a and b; the ranges of x and z then
// limit it to the segment.
bool OnSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p) {
    return std::fabs(Cross(a, b, p)) <= kTolerance && p.x >= std::min(a.x, b.x) - kTolerance &&
           p.x <= std::max(a.x, b.x) + kTolerance && p.z >= std::min(a.z, b.z) - kTolerance &&
           p.z <= std::max(a.z, b.z) + kTolerance;
}

bool SegmentsMeet(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > kTolerance && d2 < -kTolerance) || (d1 < -kTolerance && d2 > kTolerance)) &&
        ((d3 > kTolerance && d4 < -kTolerance) || (d3 < -kTolerance && d4 > kTolerance))) {
        return true;
    }
    // Ends that just touch and segments lying along each other have a cross product near 0, so the
    // strict test above misses them.
    return OnSegment(c, d, a) || OnSegment(c, d, b) || OnSegment(a, b, c) || OnSegment(a, b, d);
}

}  // namespace

bool IsConvex(const std::vector<engine::Vector3>& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float turn = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
        // Also refuses a repeated corner, since its triangle has no area.
        if (std::fabs(turn) <= kTolerance) return false;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    // A star turns one way at every corner too; a convex polygon goes round once.
    float angle = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        const float in = std::atan2(b.z - a.z, b.x - a.x), out = std::atan2(c.z - b.z, c.x - b.x);
        // Headings jump at half a turn: from 170 to -170 degrees the difference is -340, which the
        // loops bring back to the real turn of 20.
        float turn = out - in;
        while (turn > 3.14159265f) turn -= 6.28318531f;
        while (turn < -3.14159265f) turn += 6.28318531f;
        angle += turn;
    }
    // A five-pointed star adds up to two full turns and fails here. The inner fabs accepts both
    // windings.
    return std::fabs(std::fabs(angle) - 6.28318531f) < 1e-2f;
}

// An inside point lies on the same side of each edge, whichever way the corners run. A point on
// the border sets neither flag for that edge.
bool Contains(const std::vector<engine::Vector3>& polygon, engine::Vector3 point) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    bool positive = false, negative = false;
    for (std::size_t i = 0; i < n; ++i) {
        const float side = Cross(polygon[i], polygon[(i + 1) % n], point);
        if (side > kTolerance) positive = true;
        if (side < -kTolerance) negative = true;
    }
    return !(positive && negative);
}

bool Touch(const std::vector<engine::Vector3>& a, const std::vector<engine::Vector3>& b) {
    for (const auto& p : a) {
        if (Contains(b, p)) return true;
    }
    for (const auto& p : b) {
        if (Contains(a, p)) return true;
    }
    // Needed for polygons that cross like a plus sign, where neither has a corner inside the
    // other. The corner tests above cover one lying wholly within the other, where no edges meet.
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (SegmentsMeet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
        }
    }
    return false;
}

}  // namespace LocalApplication::GroundGeometry
