#pragma once
// A curve through control points, evaluated by repeated linear blending
// (De Casteljau): two points are the straight segment of a walk, three the
// arc of a jump. Points are 4D; 3D points enter with w = 0, 2D ones with
// z = w = 0, and 3D callers drop w again.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace LocalApplication {

class BezierCurve {
public:
    using PointList = std::shared_ptr<std::vector<engine::Vector4>>;

    BezierCurve();
    // Arrays are copied.
    explicit BezierCurve(std::span<const engine::Vector4> points);
    explicit BezierCurve(std::span<const engine::Vector3> points);
    explicit BezierCurve(std::span<const engine::Vector2> points);
    BezierCurve(std::initializer_list<engine::Vector4> points);
    // A list is taken over: later changes to it change the curve.
    explicit BezierCurve(PointList points);

    void SetPos(std::span<const engine::Vector4> points);
    void SetPos(std::span<const engine::Vector3> points);
    void SetPos(std::span<const engine::Vector2> points);
    void SetPos(PointList points);

    void Add(engine::Vector4 point);
    // Replaces point index; appends when index is past the end.
    void Set(int index, engine::Vector4 point);
    // Inserts before point index; appends when index is past the end.
    void Insert(int index, engine::Vector4 point);

    // With clamp01 a ratio at or beyond an end gives that end; without it a
    // ratio outside 0..1 extrapolates. No points: zero; one point: that point.
    engine::Vector4 Get(float ratio, bool clamp01 = true) const;
    engine::Vector3 Get3(float ratio, bool clamp01 = true) const {
        return static_cast<engine::Vector3>(Get(ratio, clamp01));
    }

    // One chain of blending steps down to fewer than two points.
    static std::vector<engine::Vector4> Bezier(float ratio, std::span<const engine::Vector4> points);

    const PointList& list() const { return list_; }
    int Count() const { return static_cast<int>(list_->size()); }

private:
    PointList list_;
};

}  // namespace LocalApplication
