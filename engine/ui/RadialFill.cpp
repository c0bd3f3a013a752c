#include "engine/ui/RadialFill.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Keeps the part of a convex polygon on the left of the ray from c along d
// (or on its right when keepLeft is false).
RadialFill::Polygon ClipHalfPlane(const RadialFill::Polygon& in, RadialFill::Point c,
                                  RadialFill::Point d, bool keepLeft) {
    auto side = [&](const RadialFill::Point& p) {
        float cross = d.x * (p.y - c.y) - d.y * (p.x - c.x);
        return keepLeft ? cross : -cross;
    };
    RadialFill::Polygon out;
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& a = in[i];
        const auto& b = in[(i + 1) % n];
        float sa = side(a);
        float sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            float t = sa / (sa - sb);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

// The slice [start, start + sweep] with 0 <= sweep <= 180, as the crossing of
// two half-planes; both bounding rays start at the centre.
RadialFill::Polygon Wedge(const RadialFill::Polygon& box, RadialFill::Point c, float startDeg,
                          float sweepDeg) {
    float a0 = startDeg * kDegToRad;
    float a1 = (startDeg + sweepDeg) * kDegToRad;
    RadialFill::Point d0{std::cos(a0), std::sin(a0)};
    RadialFill::Point d1{std::cos(a1), std::sin(a1)};
    if (sweepDeg <= 0) return {};
    auto p = ClipHalfPlane(box, c, d0, true);
    if (p.size() < 3) return {};
    p = ClipHalfPlane(p, c, d1, false);
    if (p.size() < 3) return {};
    return p;
}

}  // namespace

std::vector<RadialFill::Polygon> RadialFill::Cut(float x0, float y0, float x1, float y1,
                                                 Point centre, float startDegrees,
                                                 float sweepDegrees) {
    Polygon box{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (sweepDegrees < 0) {
        startDegrees += sweepDegrees;
        sweepDegrees = -sweepDegrees;
    }
    if (sweepDegrees >= 360.0f) return {box};
    std::vector<Polygon> parts;
    // A slice wider than a half turn is not convex: split it in two.
    float first = sweepDegrees > 180.0f ? 180.0f : sweepDegrees;
    auto a = Wedge(box, centre, startDegrees, first);
    if (!a.empty()) parts.push_back(std::move(a));
    if (sweepDegrees > 180.0f) {
        auto b = Wedge(box, centre, startDegrees + 180.0f, sweepDegrees - 180.0f);
        if (!b.empty()) parts.push_back(std::move(b));
    }
    return parts;
}

}  // namespace engine
