/*
 * Checks the numeric types of the engine against hand-worked results: scalar helpers, rotations,
 * matrices, rectangles, colours and vectors. The cases favour the places where conventions matter,
 * such as halves, NaN, empty ranges, negative sizes, edges and the order of rotations. The tests
 * share no state, and most results of vector arithmetic go through one helper that compares
 * component by component with a tolerance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Bounds.h"
#include "engine/core/Color32.h"
#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2Int.h"

namespace {

using namespace engine;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Mathf, RoundsHalfToEvenAndConvertsSafely) {
    const struct {
        float in;
        // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; the negative rows tell
        // floor from truncation, as -0.4 floors to -1.
        int round, floor, ceil;
    } cases[] = {
        {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {-0.4f, 0, -1, 0}, {1.0f, 1, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
    // NaN and values beyond the int range give INT_MIN, since a plain cast of them is undefined
    // behaviour in C++.
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MIN);
    // -2^31 is exact as a float and fits an int, so here INT_MIN is the true result and not the
    // mark of a failed conversion.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT_MIN);
}

TEST(Mathf, InterpolationAndWrapping) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0) << "no division by zero";
    // A falling range works as well: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
    // The result stays in the range from 0 up to the length, even for negative input: -1 + 3 = 2,
    // where fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    // The value climbs to 2 and falls back with a period of 4, so 5 is 1 into the second climb,
    // while 3 above is 1 into the fall.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // The short way round: 10 - 350 = -340, and one full turn more makes it 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    float v = 0;
    float x = 0;
    // The velocity in v must live outside the loop, because each call reads and updates it. 200
    // steps of 1/30 s are about 6.7 s, long against the smoothing time of 0.1 s.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 1, v, 0.1f, Mathf::Infinity, 1 / 30.0f);
    EXPECT_NEAR(x, 1, 1e-3) << "settles on the target";
}

TEST(Quaternion, EulerRoundTripAndRotation) {
    const Vector3 angles[] = {{0, 90, 0}, {30, 45, 60}, {10, 200, 300}, {0, 0, 180}, {270, 10, 0}};
    for (Vector3 e : angles) {
        Quaternion q = Quaternion::Euler(e);
        // Compares rotations, not angles, because several angle triples describe one rotation.
        // With x at 270 the y and z axes line up, so the angles read back may differ from those
        // put in.
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // Fixes the sense of rotation: a positive quarter turn about x takes up to forward.
    ExpectNear(Quaternion::AngleAxis(90, {1, 0, 0}) * Vector3::up(), Vector3::forward());
    // Euler applies z, then x, then y.
    Quaternion zxy = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90);
    // In a product the rightmost factor acts first, which is why z stands last in the line above.
    // Three equal angles of 90 would expose any other order.
    EXPECT_TRUE(Quaternion::Euler(90, 90, 90) == zxy);
    Quaternion q = Quaternion::Euler(20, 40, 60);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, -1}) * Vector3(1, 0, 0), {0, 0, -1});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 90)), 90, 1e-3);
}

TEST(Matrix4x4, TrsInverseAndPoints) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, -1, 0.5f});
    Vector3 p(4, 5, 6);
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    Matrix4x4 id = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.m(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    // The determinant is the product of the scales, 2 * -1 * 0.5 = -1, as rotation adds a factor
    // of 1 and translation none. The negative sign marks a mirrored transform.
    EXPECT_NEAR(m.determinant(), -1.0f, 1e-4f);
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero()) << "singular";
    // A direction ignores the translation; a point would have moved to (2, 1, 1).
    ExpectNear(Matrix4x4::Translate({1, 0, 0}).MultiplyVector({1, 1, 1}), {1, 1, 1});
}

TEST(Rect, EdgesContainsAndOverlaps) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2})) << "max edge is outside";
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5))) << "touching is not overlapping";
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
    // Moving the left edge from 0 to 2 takes the 2 off the width, so 10 becomes 8.
    r.SetXMin(2);
    EXPECT_EQ(r, Rect(2, 0, 8, 5)) << "the far edge stays";
    // Negative sizes run back from the corner: 10 - 10 = 0 and 5 - 5 = 0, so this covers the same
    // area as a rectangle from (0, 0) to (10, 5).
    Rect flipped(10, 5, -10, -5);
    EXPECT_EQ(flipped.min(), Vector2(0, 0));
    EXPECT_TRUE(flipped.Contains({1, 1}));
}

TEST(Color32, ConvertsWithClampAndRounding) {
    // Each channel is clamped to 0..1 and then scaled: 1.2 gives 255, 0.5 * 255 = 127.5 rounds to
    // 128, and -1 and NaN give 0.
    Color32 c = Color(1.2f, 0.5f, -1.0f, std::nanf(""));
    EXPECT_EQ(c, Color32(255, 128, 0, 0));
    Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(Vectors, ApproximateEqualityAndConversions) {
    // Equality of vectors allows a small error: a difference of about 1e-6 passes, one of 1e-3
    // does not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
    Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_EQ(v2, Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(4, 5)), Vector3(4, 5, 0));
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90, 1e-4);
    Bounds b({0, 0, 0}, {2, 2, 2});
    // The second argument is the full size, so the box starts as -1..1 on each axis. Taking in x =
    // 3 moves just the far x side.
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.min(), {-1, -1, -1});
    ExpectNear(b.max(), {3, 1, 1});
    // The maximum corner counts as inside here, unlike the maximum edge of a Rect.
    EXPECT_TRUE(b.Contains({3, 1, 1}));
}

}  // namespace
