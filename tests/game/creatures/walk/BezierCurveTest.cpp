/*
 * Checks the curve that creatures follow and the jump built on it. BezierCurve is tried with no,
 * one, two and three points, inside and outside the range 0 to 1, and then as an editable list
 * whose storage is either copied or shared, depending on how it was constructed. JumpArc supplies
 * a duration, a control point and a finished BezierCurve, which are checked for odd heights and
 * for exact end points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/creatures/walk/BezierCurve.h"
#include "game/creatures/walk/JumpArc.h"

using namespace LocalApplication;
using engine::Vector3;
using engine::Vector4;

namespace {

// Compares by component with a small tolerance, since the curve and the expected expressions may
// round differently.
void ExpectNear(Vector4 actual, Vector4 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

TEST(BezierCurveTest, EvaluatesClampsAndExtrapolates) {
    const Vector4 a{1, 2, 3, 4};
    const Vector4 b{5, -2, 7, 0};
    const Vector4 c{-3, 8, 1, 2};
    struct Case {
        const char* name;
        std::vector<Vector4> points;
        float ratio;
        bool clamp;
        Vector4 expected;
    };
    // One point has no direction to extrapolate in, so even an unclamped ratio of 3 gives that
    // point. With two points, 1.5 unclamped runs on past b: x is 1 + 4 * 1.5 = 7. With three, the
    // middle one is the control point, and at 0.5 the weights are 0.25, 0.5 and 0.25: x is 0.25 -
    // 1.5 + 1.25 = 0.
    const Case cases[] = {
        {"no points", {}, 0.5f, true, Vector4::zero()},
        {"one point", {a}, 3.0f, false, a},
        {"past the end, clamped", {a, b}, 1.5f, true, b},
        {"before the start, clamped", {a, b}, -0.5f, true, a},
        {"past the end, extrapolated", {a, b}, 1.5f, false, a + (b - a) * 1.5f},
        {"middle of a line", {a, b}, 0.25f, true, a * 0.75f + b * 0.25f},
        {"middle of an arc", {a, c, b}, 0.5f, true, a * 0.25f + c * 0.5f + b * 0.25f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BezierCurve curve(std::span<const Vector4>(test.points));
        ExpectNear(curve.Get(test.ratio, test.clamp), test.expected);
    }
    // The static form reduces a list of points to a list holding the single result, and an empty
    // list stays empty instead of failing.
    const std::vector<Vector4> chain = BezierCurve::Bezier(0.5f, std::vector<Vector4>{a, c, b});
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_TRUE(BezierCurve::Bezier(0.5f, std::vector<Vector4>{}).empty());
}

// An index past the end appends. The list goes from a, b to a, b, p, then Set replaces the first
// entry to give b, b, p, and Insert shifts the rest to give b, a, b, p.
TEST(BezierCurveTest, SetAndInsertAppendPastTheEnd) {
    const Vector4 a{1, 0}, b{2, 0}, p{9, 9};
    BezierCurve curve{a, b};
    curve.Set(5, p);
    ASSERT_EQ(curve.Count(), 3);
    EXPECT_EQ((*curve.list())[2], p);
    curve.Set(0, b);
    EXPECT_EQ((*curve.list())[0], b);
    curve.Insert(1, a);
    EXPECT_EQ((*curve.list())[1], a);
    EXPECT_EQ(curve.Count(), 4);
    curve.Insert(-1, p);
    EXPECT_EQ((*curve.list()).back(), p) << "a negative index appends rather than writing before the list";
}

TEST(BezierCurveTest, ArraysAreCopiedAndListsTakenOver) {
    std::vector<Vector4> array{{0, 0}, {2, 0}};
    BezierCurve copied{std::span<const Vector4>(array)};
    // Changing the source afterwards must not move the copied curve, whose end stays at x = 2. The
    // shared list below behaves the other way round, and its curve ends at 4.
    array[1] = {4, 0};
    EXPECT_EQ(copied.Get(1.0f).x, 2.0f);

    auto list = std::make_shared<std::vector<Vector4>>(std::vector<Vector4>{{0, 0}, {2, 0}});
    BezierCurve shared(list);
    (*list)[1] = {4, 0};
    EXPECT_EQ(shared.Get(1.0f).x, 4.0f) << "the curve walks the list it was given";

    const std::vector<Vector3> points{{1, 2, 3}, {3, 2, 1}};
    BezierCurve fromPoints{std::span<const Vector3>(points)};
    // Three-component points get w = 0 and two-component ones get z = 0 as well. SetPos replaces
    // the former points instead of adding to them, hence the count of 1.
    EXPECT_EQ(fromPoints.Get(0.5f), Vector4(2, 2, 2, 0));
    const std::vector<engine::Vector2> flat{{1, 2}};
    fromPoints.SetPos(std::span<const engine::Vector2>(flat));
    EXPECT_EQ(fromPoints.Count(), 1);
    EXPECT_EQ(fromPoints.Get(0.3f), Vector4(1, 2, 0, 0));
}

TEST(JumpArcTest, DurationFollowsTheDropAndNeverBreaks) {
    struct Case {
        float controlHeight;
        float expected;
    };
    // The duration is held between 0 and 5 seconds. For 1e9 the power expression of the second row
    // would give about 500, so the cap applies. At height 0 that expression would give -1.2, yet a
    // level jump is expected to last 0.2.
    const Case cases[] = {
        {0.0f, 0.2f},                                        // level jump
        {100.0f, std::pow(100.0f, 0.3f) - 1.2f},             // 2.78 s
        {1e9f, 5.0f},                                        // capped
        {std::numeric_limits<float>::infinity(), 5.0f},
        {-1.5f, 0.0f},                                       // upwards: lands at once
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.controlHeight);
        const float duration = JumpArc::Duration(test.controlHeight);
        EXPECT_FALSE(std::isnan(duration));
        EXPECT_NEAR(duration, test.expected, 1e-4f);
    }
    // Ties the result to a plain number, independent of the expression used in the table: 100 to
    // the power 0.3 is about 3.98, less 1.2.
    EXPECT_NEAR(JumpArc::Duration(100.0f), 2.78f, 0.01f);
}

TEST(JumpArcTest, ArcRisesWithTheDropAndEndsOnTheTarget) {
    const Vector3 start{10, 2, 0};
    const Vector3 target{0, 0, 10};
    // The control point lies three tenths of the way along x and z: 10 - 0.3 * 10 = 7 and 0.3 * 10
    // = 3. Its height of 3 is above both the start and the target.
    const Vector3 control = JumpArc::ControlPoint(start, target);
    EXPECT_NEAR(control.x, 7.0f, 1e-5f);
    EXPECT_NEAR(control.y, 3.0f, 1e-5f);
    EXPECT_NEAR(control.z, 3.0f, 1e-5f);
    const BezierCurve arc = JumpArc::Curve(start, target);
    // The ends are compared exactly, so a jump starts and lands on the given points without a
    // rounding offset.
    EXPECT_EQ(arc.Get3(0.0f), start);
    EXPECT_EQ(arc.Get3(1.0f), target);
    EXPECT_GT(arc.Get3(0.3f).y, 1.0f) << "the arc bulges above the straight drop";
}

}  // namespace
