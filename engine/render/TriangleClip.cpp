#include "engine/render/TriangleClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

// A triangle cut by four edges has at most seven corners.
constexpr int kMaxCorners = 8;
// Eight levels split one triangle into at most 4^8 pieces; real draws need
// two or three.
constexpr int kMaxSplitDepth = 8;

struct Polygon {
    RenderVertex v[kMaxCorners];
    int n = 0;
};

// p + (q - p) t kept between p and q: rounding may not step outside the
// edge (a uv a hair above 1 would make SDL refuse the whole batch).
float Between(float p, float q, float t) {
    const float r = p + (q - p) * t;
    const float lo = std::min(p, q), hi = std::max(p, q);
    if (!(r >= lo)) return lo;
    if (!(r <= hi)) return hi;
    return r;
}

std::uint8_t Between(std::uint8_t p, std::uint8_t q, float t) {
    const float r = std::round(static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t);
    return static_cast<std::uint8_t>(std::clamp(r, 0.0f, 255.0f));
}

RenderVertex Interpolate(const RenderVertex& p, const RenderVertex& q, float t) {
    RenderVertex r;
    r.position = {Between(p.position.x, q.position.x, t), Between(p.position.y, q.position.y, t)};
    r.uv = {Between(p.uv.x, q.uv.x, t), Between(p.uv.y, q.uv.y, t)};
    r.color = {Between(p.color.r, q.color.r, t), Between(p.color.g, q.color.g, t), Between(p.color.b, q.color.b, t),
               Between(p.color.a, q.color.a, t)};
    return r;
}

// One side of the box: keep coordinate axis >= value (upper false) or
// <= value (upper true).
struct Boundary {
    int axis;
    float value;
    bool upper;

    float Coord(const RenderVertex& v) const { return axis == 0 ? v.position.x : v.position.y; }
    bool Inside(const RenderVertex& v) const { return upper ? Coord(v) <= value : Coord(v) >= value; }

    // Where the edge from a corner inside to one outside crosses. Always
    // measured from the inside corner, so the two triangles sharing the edge
    // (which walk it in opposite directions) get the same point.
    RenderVertex Cross(const RenderVertex& in, const RenderVertex& out) const {
        const float t = std::clamp((value - Coord(in)) / (Coord(out) - Coord(in)), 0.0f, 1.0f);
        RenderVertex r = Interpolate(in, out, t);
        (axis == 0 ? r.position.x : r.position.y) = value;
        return r;
    }
};

void ClipAgainst(const Polygon& src, const Boundary& side, Polygon& dst) {
    dst.n = 0;
    for (int i = 0; i < src.n; ++i) {
        const RenderVertex& cur = src.v[i];
        const RenderVertex& next = src.v[(i + 1) % src.n];
        const bool curIn = side.Inside(cur), nextIn = side.Inside(next);
        if (curIn) dst.v[dst.n++] = cur;
        if (curIn != nextIn) dst.v[dst.n++] = curIn ? side.Cross(cur, next) : side.Cross(next, cur);
    }
}

bool Finite(const RenderVertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.uv.x) &&
           std::isfinite(v.uv.y);
}

bool InsideBox(const RenderVertex& v, const ClipBox& box) {
    return v.position.x >= box.xMin && v.position.x <= box.xMax && v.position.y >= box.yMin &&
           v.position.y <= box.yMax;
}

// Symmetric in p and q (sums commute exactly), so both triangles sharing an
// edge split it at the same point.
RenderVertex Midpoint(const RenderVertex& p, const RenderVertex& q) {
    auto mid = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x + y + 1) / 2); };
    RenderVertex r;
    r.position = (p.position + q.position) * 0.5f;
    r.uv = (p.uv + q.uv) * 0.5f;
    r.color = {mid(p.color.r, q.color.r), mid(p.color.g, q.color.g), mid(p.color.b, q.color.b),
               mid(p.color.a, q.color.a)};
    return r;
}

bool IsLong(const RenderVertex& p, const RenderVertex& q, float maxSquared) {
    const float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
    return dx * dx + dy * dy > maxSquared;
}

void Push(std::vector<RenderVertex>& out, const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

void Split(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, float maxSquared, int depth,
           std::vector<RenderVertex>& out) {
    const bool ab = IsLong(a, b, maxSquared), bc = IsLong(b, c, maxSquared), ca = IsLong(c, a, maxSquared);
    const int longEdges = int{ab} + int{bc} + int{ca};
    if (longEdges == 0 || depth >= kMaxSplitDepth) {
        Push(out, a, b, c);
        return;
    }
    ++depth;
    if (longEdges == 3) {
        const RenderVertex mab = Midpoint(a, b), mbc = Midpoint(b, c), mca = Midpoint(c, a);
        Split(a, mab, mca, maxSquared, depth, out);
        Split(mab, b, mbc, maxSquared, depth, out);
        Split(mca, mbc, c, maxSquared, depth, out);
        Split(mab, mbc, mca, maxSquared, depth, out);
        return;
    }
    if (longEdges == 1) {
        // Turn the corners so that the long edge is p-q.
        const RenderVertex& p = ab ? a : bc ? b : c;
        const RenderVertex& q = ab ? b : bc ? c : a;
        const RenderVertex& r = ab ? c : bc ? a : b;
        const RenderVertex m = Midpoint(p, q);
        Split(p, m, r, maxSquared, depth, out);
        Split(m, q, r, maxSquared, depth, out);
        return;
    }
    // Two long edges p-q and q-r; r-p stays whole.
    const RenderVertex& p = !ca ? a : !ab ? b : c;
    const RenderVertex& q = !ca ? b : !ab ? c : a;
    const RenderVertex& r = !ca ? c : !ab ? a : b;
    const RenderVertex mpq = Midpoint(p, q), mqr = Midpoint(q, r);
    Split(mpq, q, mqr, maxSquared, depth, out);
    Split(p, mpq, mqr, maxSquared, depth, out);
    Split(p, mqr, r, maxSquared, depth, out);
}

}  // namespace

bool TriangleInside(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const ClipBox& box) {
    return Finite(a) && Finite(b) && Finite(c) && InsideBox(a, box) && InsideBox(b, box) && InsideBox(c, box);
}

bool WithinRasterRange(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    // SDL doubles the coordinates and multiplies two differences in an int:
    // 4 x (2 x 8192)^2 stays below 2^31.
    constexpr float kReach = 8192.0f;
    auto near = [](const RenderVertex& v) {
        return Finite(v) && std::abs(v.position.x) <= kReach && std::abs(v.position.y) <= kReach;
    };
    return near(a) && near(b) && near(c);
}

void ClipTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const ClipBox& box,
                  std::vector<RenderVertex>& out) {
    if (!Finite(a) || !Finite(b) || !Finite(c)) return;
    if (TriangleInside(a, b, c, box)) {
        Push(out, a, b, c);
        return;
    }
    const Boundary sides[4] = {{0, box.xMin, false}, {0, box.xMax, true}, {1, box.yMin, false}, {1, box.yMax, true}};
    Polygon buffers[2];
    buffers[0].v[0] = a;
    buffers[0].v[1] = b;
    buffers[0].v[2] = c;
    buffers[0].n = 3;
    int cur = 0;
    for (const Boundary& side : sides) {
        ClipAgainst(buffers[cur], side, buffers[1 - cur]);
        cur = 1 - cur;
        if (buffers[cur].n < 3) return;
    }
    const Polygon& poly = buffers[cur];
    for (int i = 1; i + 1 < poly.n; ++i) Push(out, poly.v[0], poly.v[i], poly.v[i + 1]);
}

void SubdivideTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, float maxEdge,
                       std::vector<RenderVertex>& out) {
    Split(a, b, c, maxEdge * maxEdge, 0, out);
}

bool TooBigForTexture(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, int width, int height) {
    // As SDL does it: corners truncated to whole pixels, then doubled; the
    // texel coordinate of one corner (the largest, to be safe) times the
    // cross product of the three.
    auto px = [](float v) { return static_cast<std::int64_t>(v); };
    const std::int64_t ax = px(a.position.x), ay = px(a.position.y);
    const std::int64_t cross =
        (px(b.position.x) - ax) * (px(c.position.y) - ay) - (px(b.position.y) - ay) * (px(c.position.x) - ax);
    float texel = 0.0f;
    for (const RenderVertex* v : {&a, &b, &c}) {
        texel = std::max({texel, std::abs(v->uv.x) * static_cast<float>(width),
                          std::abs(1.0f - v->uv.y) * static_cast<float>(height)});
    }
    return static_cast<double>(std::llabs(cross)) * 4.0 * (static_cast<double>(texel) + 1.0) > 1073741824.0;
}

float MaxEdgeForTexture(int textureSide) {
    // SDL's fixed point doubles both coordinates, so the int it keeps is
    // 8 x area (pixels) x texel coordinate. A triangle with no edge longer
    // than L has an area of at most sqrt(3)/4 L^2. Half of the int's range
    // leaves room for SDL rounding the corners to whole pixels.
    const double side = std::max(textureSide, 1);
    const double maxArea = 1073741824.0 / (8.0 * side);
    return static_cast<float>(std::sqrt(maxArea * 4.0 / std::sqrt(3.0)));
}

}  // namespace engine
