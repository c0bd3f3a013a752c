#pragma once
// Axis-aligned rectangle from (x, y) with width and height; y grows upwards
// as in world and canvas space. Width and height may be negative.
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 pos, Vector2 size) : x(pos.x), y(pos.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return Mathf::Min(x, x + width); }
    float yMin() const { return Mathf::Min(y, y + height); }
    float xMax() const { return Mathf::Max(x, x + width); }
    float yMax() const { return Mathf::Max(y, y + height); }
    // Moving one edge keeps the opposite edge in place.
    void SetXMin(float v) { float m = xMax(); x = v; width = m - x; }
    void SetYMin(float v) { float m = yMax(); y = v; height = m - y; }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    void SetPosition(Vector2 p) { x = p.x; y = p.y; }
    void SetSize(Vector2 s) { width = s.x; height = s.y; }
    void SetCenter(Vector2 c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }
    void SetMin(Vector2 v) { SetXMin(v.x); SetYMin(v.y); }
    void SetMax(Vector2 v) { SetXMax(v.x); SetYMax(v.y); }

    // Min edges inclusive, max edges exclusive.
    bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // Open overlap: rectangles that only touch do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // The common part of a and b; an empty rectangle at their nearest corner
    // when they do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = a.xMin() > b.xMin() ? a.xMin() : b.xMin();
        const float y0 = a.yMin() > b.yMin() ? a.yMin() : b.yMin();
        const float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax();
        const float y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
        return MinMaxRect(x0, y0, x1 > x0 ? x1 : x0, y1 > y0 ? y1 : y0);
    }

    static Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
        return {Mathf::Lerp(r.x, r.x + r.width, n.x), Mathf::Lerp(r.y, r.y + r.height, n.y)};
    }
    static Vector2 PointToNormalized(const Rect& r, Vector2 p) {
        return {Mathf::InverseLerp(r.x, r.x + r.width, p.x), Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace engine
