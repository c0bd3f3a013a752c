/*
 * Works out proportional sizes, sorts vectors into flick directions, and places points around a
 * centre. The size functions are plain arithmetic on their arguments. The flick functions share
 * one set of four bases, which the setters and NoramlizeFlickBase change and
 * GetVectorArrowDirection reads, so a change affects later direction tests everywhere.
 */
#include "game/core/UtilSize.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"

namespace LocalApplication::Util {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Until a setter runs, the bases are the plain x and y axes.
struct FlickBases {
    Vector3 up = Vector3::up();
    Vector3 down = Vector3::down();
    Vector3 left = Vector3::left();
    Vector3 right = Vector3::right();
};

// Built on first call, so the bases are ready even for code that runs during static
// initialisation.
FlickBases& Bases() {
    static FlickBases bases;
    return bases;
}

// Halfway between the base's turns towards its two neighbours.
Vector3 Between(Vector3 base, Vector3 one, Vector3 other) {
    // When the neighbours are exactly opposite, their pulls cancel: base (0, 1) between (-1, 0)
    // and (1, 0) stays (0, 1). A base skewed towards one side is drawn back.
    return ((base + one).normalized() + (base + other).normalized()).normalized();
}

}  // namespace

Vector2 CalcInscribedSize(Vector2 original, Vector2 target) {
    return original * std::min(target.x / original.x, target.y / original.y);
}

Vector2 CalcInscribedSize(Vector2 original, Vector2 target, Vector2 max) {
    const float s = std::min({target.x / original.x, target.y / original.y, max.x / original.x, max.y / original.y});
    return original * s;
}

Vector2 CalcCircumscribedSize(Vector2 original, Vector2 target) {
    return original * std::max(target.x / original.x, target.y / original.y);
}

Vector2 CalcCircumscribedSize(Vector2 original, Vector2 target, float max) {
    return CalcSameRatioSizeByMax(original, std::min(max, std::max(target.x, target.y)));
}

Vector2 CalcSameRatioSizeByMax(float width, float height, float max) {
    return {CalcSameRatioWidthByMaxf(width, height, max), CalcSameRatioHeightByMaxf(width, height, max)};
}

Vector2 CalcSameRatioSizeByMax(Vector2 size, float max) { return CalcSameRatioSizeByMax(size.x, size.y, max); }

Vector2 CalcSameRatioSizeByMax(int width, int height, int max) {
    return {static_cast<float>(CalcSameRatioWidthByMax(width, height, max)),
            static_cast<float>(CalcSameRatioHeightByMax(width, height, max))};
}

int CalcSameRatioWidthByMax(int width, int height, int max) {
    if (width >= height) return max;
    // Reached only when height is the longer side, so for sizes that are not negative the divisor
    // is above zero. For 50 x 100 with max 25 the width is 12.5, which rounds to 12.
    return static_cast<int>(std::nearbyint(static_cast<float>(width) * static_cast<float>(max) / static_cast<float>(height)));
}

int CalcSameRatioHeightByMax(int width, int height, int max) {
    if (height >= width) return max;
    return static_cast<int>(std::nearbyint(static_cast<float>(height) * static_cast<float>(max) / static_cast<float>(width)));
}

float CalcSameRatioWidthByMaxf(float width, float height, float max) {
    // Equal sides take the max branch here and in the height form, so a 0 x 0 size gives max
    // without a division.
    return width < height ? width * max / height : max;
}

float CalcSameRatioHeightByMaxf(float width, float height, float max) {
    return width > height ? height * max / width : max;
}

Vector3 FlickUpBase() { return Bases().up; }
Vector3 FlickDownBase() { return Bases().down; }
Vector3 FlickLeftBase() { return Bases().left; }
Vector3 FlickRightBase() { return Bases().right; }
void FlickUpBase(Vector3 value) { Bases().up = value.normalized(); }
void FlickDownBase(Vector3 value) { Bases().down = value.normalized(); }
void FlickLeftBase(Vector3 value) { Bases().left = value.normalized(); }
void FlickRightBase(Vector3 value) { Bases().right = value.normalized(); }

void NoramlizeFlickBase() {
    // A copy is needed because each setter overwrites the shared bases; without it, left and right
    // would be blended with the new up and down.
    const FlickBases old = Bases();
    FlickUpBase(Between(old.up, old.left, old.right));
    FlickDownBase(Between(old.down, old.left, old.right));
    FlickLeftBase(Between(old.left, old.up, old.down));
    FlickRightBase(Between(old.right, old.up, old.down));
}

Arrow GetVectorArrowDirection(Vector3 v, float degree) {
    const Vector3 n = v.normalized();
    const float radians = degree * 0.017453292f;
    // At 90 degrees the float product lands just above a right angle, so the cosine is slightly
    // negative and a dot of exactly 0 still passes the strict test below.
    const double threshold = std::cos(static_cast<double>(radians));
    const FlickBases& bases = Bases();
    const std::pair<Vector3, Arrow> order[] = {
        {bases.up, Arrow::Up}, {bases.down, Arrow::Down}, {bases.left, Arrow::Left}, {bases.right, Arrow::Right}};
    // Order decides when several bases qualify. With the default bases and 45 degrees the
    // threshold is about 0.707: (1, 0.2, 0) has dot 0.196 with up and 0.98 with right, so the
    // result is Right.
    for (const auto& [base, arrow] : order) {
        const float dot = Vector3::Dot(n, base);
        if (static_cast<double>(dot) > threshold) return arrow;
    }
    return Arrow::Unknown;
}

float NormDot(Vector3 v1, Vector3 v2) { return Vector3::Dot(v1.normalized(), v2.normalized()); }

Vector3 CalcAroundPos(float angleUp, float angleForward, float distance) {
    const Quaternion q1 = Quaternion::AngleAxis(angleUp, Vector3::up());
    // The heading turned a further 90 degrees back, which lies flat and at right angles to it, so
    // the tilt moves the point in the vertical plane of the heading.
    const Vector3 axis = Quaternion::AngleAxis(angleUp - 90.0f, Vector3::up()) * Vector3::forward();
    const Quaternion q2 = Quaternion::AngleAxis(angleForward, axis);
    // The right-hand factor acts first: heading, then tilt. With both angles 0 and distance 5 the
    // point is (0, 0, 5).
    return (q2 * q1) * Vector3(0.0f, 0.0f, distance);
}

Vector3 CalcAroundPos(Vector3 target, float angleUp, float angleForward, float distance) {
    return target + CalcAroundPos(angleUp, angleForward, distance);
}

// Ties go to even under the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
Vector3 Round(Vector3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }
void Round(Vector3* v) { *v = Round(*v); }
Vector2 Round(Vector2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }
void Round(Vector2* v) { *v = Round(*v); }

}  // namespace LocalApplication::Util
