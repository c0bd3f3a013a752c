/*
 * Keeps a shared list of control points and blends them down to one point for a given ratio. The
 * list pointer is never null: the default constructor makes an empty list, the other constructors
 * start from it, and SetPos replaces a null list. Get answers the simple cases itself and leaves
 * the rest to Bezier.
 */
#include "game/creatures/walk/BezierCurve.h"

#include <utility>

namespace LocalApplication {

BezierCurve::BezierCurve() : list_(std::make_shared<std::vector<engine::Vector4>>()) {}

BezierCurve::BezierCurve(std::span<const engine::Vector4> points) : BezierCurve() { SetPos(points); }
BezierCurve::BezierCurve(std::span<const engine::Vector3> points) : BezierCurve() { SetPos(points); }
BezierCurve::BezierCurve(std::span<const engine::Vector2> points) : BezierCurve() { SetPos(points); }
BezierCurve::BezierCurve(std::initializer_list<engine::Vector4> points)
    : BezierCurve(std::span<const engine::Vector4>(points.begin(), points.size())) {}
BezierCurve::BezierCurve(PointList points) : BezierCurve() { SetPos(std::move(points)); }

// Makes a new list, so a list shared earlier stays untouched. The Vector3 and Vector2 overloads
// refill the current list instead, and whoever shares it sees the change.
void BezierCurve::SetPos(std::span<const engine::Vector4> points) {
    list_ = std::make_shared<std::vector<engine::Vector4>>(points.begin(), points.end());
}

void BezierCurve::SetPos(std::span<const engine::Vector3> points) {
    list_->clear();
    for (const engine::Vector3& p : points) list_->emplace_back(p);
}

void BezierCurve::SetPos(std::span<const engine::Vector2> points) {
    list_->clear();
    for (const engine::Vector2& p : points) list_->emplace_back(p);
}

void BezierCurve::SetPos(PointList points) {
    // A null list reads as an empty one rather than a curve that cannot answer.
    list_ = points ? std::move(points) : std::make_shared<std::vector<engine::Vector4>>();
}

void BezierCurve::Add(engine::Vector4 point) { list_->push_back(point); }

// A negative index appends too, just like one past the end; Insert follows the same rule.
void BezierCurve::Set(int index, engine::Vector4 point) {
    if (index >= 0 && index < Count()) {
        (*list_)[static_cast<size_t>(index)] = point;
    } else {
        list_->push_back(point);
    }
}

void BezierCurve::Insert(int index, engine::Vector4 point) {
    if (index >= 0 && index < Count()) {
        list_->insert(list_->begin() + index, point);
    } else {
        list_->push_back(point);
    }
}

engine::Vector4 BezierCurve::Get(float ratio, bool clamp01) const {
    const std::vector<engine::Vector4>& points = *list_;
    if (points.empty()) return engine::Vector4::zero();
    if (points.size() == 1) return points.front();
    // The ends are returned as stored, without rounding from the blend, so a walk stops exactly on
    // its corner.
    if (clamp01 && ratio >= 1.0f) return points.back();
    if (clamp01 && ratio <= 0.0f) return points.front();
    return Bezier(ratio, points).front();
}

// With x values 0, 10 and 40 at ratio 0.5 the first pass gives 5 and 25, the second 15. An empty
// input gives an empty result, so Get sorts that case out before it takes the front.
std::vector<engine::Vector4> BezierCurve::Bezier(float ratio, std::span<const engine::Vector4> points) {
    std::vector<engine::Vector4> current(points.begin(), points.end());
    // Blends in place: each pass leaves one point fewer at the front.
    while (current.size() >= 2) {
        for (size_t i = 0; i + 1 < current.size(); ++i) {
            // Going upwards matters: point i + 1 still holds its value from the previous pass when
            // point i reads it.
            current[i] = current[i] * (1.0f - ratio) + current[i + 1] * ratio;
        }
        current.pop_back();
    }
    return current;
}

}  // namespace LocalApplication
