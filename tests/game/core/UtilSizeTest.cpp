/*
 * Checks the size and direction helpers of Util: fitting a rectangle to a limit, sorting a flick
 * vector into an arrow, placing a point around a centre and rounding vectors. The flick bases are
 * static, and the arrow cases count on their default directions; the others work on their
 * arguments alone.
 */
#include "game/core/UtilSize.h"

#include <gtest/gtest.h>

#include "VectorExpect.h"

namespace LocalApplication {
namespace {

using engine::Vector2;
using engine::Vector3;

using testing_support::ExpectNear;

TEST(UtilSizeTest, FitsSizesKeepingProportions) {
    // The smaller of the two scales is used, min(100 / 200, 100 / 100) = 0.5, so all of it fits;
    // the circumscribed form takes the larger, 1, and covers the target.
    const Vector2 inscribed = Util::CalcInscribedSize({200, 100}, {100, 100});
    EXPECT_EQ(inscribed.x, 100.0f);
    EXPECT_EQ(inscribed.y, 50.0f);
    const Vector2 circumscribed = Util::CalcCircumscribedSize({200, 100}, {100, 100});
    EXPECT_EQ(circumscribed.x, 200.0f);
    EXPECT_EQ(circumscribed.y, 100.0f);
    const Vector2 capped = Util::CalcInscribedSize({200, 100}, {100, 100}, {40, 100});
    EXPECT_EQ(capped.x, 40.0f);

    struct Case {
        float w, h, max, wantW, wantH;
    };
    // The longer side becomes max and the other follows: 300 x 100 with 60 gives 60 x 20. The
    // results are whole, so the float and int forms must agree exactly.
    const Case cases[] = {{100, 200, 50, 25, 50}, {80, 80, 50, 50, 50}, {300, 100, 60, 60, 20}};
    for (const auto& c : cases) {
        const Vector2 f = Util::CalcSameRatioSizeByMax(c.w, c.h, c.max);
        EXPECT_EQ(f.x, c.wantW);
        EXPECT_EQ(f.y, c.wantH);
        const Vector2 i = Util::CalcSameRatioSizeByMax(static_cast<int>(c.w), static_cast<int>(c.h),
                                                       static_cast<int>(c.max));
        EXPECT_EQ(i.x, c.wantW);
        EXPECT_EQ(i.y, c.wantH);
    }
    EXPECT_EQ(Util::CalcSameRatioWidthByMax(5, 4, 3), 3);
    EXPECT_EQ(Util::CalcSameRatioHeightByMax(4, 2, 5), 2);  // 2.5 rounds to even
}

TEST(UtilSizeTest, ClassifiesFlicksAgainstTheBases) {
    struct Case {
        Vector3 v;
        float degree;
        Arrow arrow;
    };
    // Up is tested first and its limit is inclusive, so (1, 0, 0) at 90 degrees is Up, not Right.
    // (1, 1, 0) is 45 degrees from both neighbours and misses a limit of 30. At 92 degrees, (5,
    // -0.1) is about 91.1 from up and still Up, while (5, -0.2) is about 92.3 and falls to Down.
    const Case cases[] = {
        {{1, 0, 0}, 90, Arrow::Up},       {{1, -0.1f, 0}, 90, Arrow::Down}, {{0, 0, 0}, 90, Arrow::Up},
        {{0, 2, 0}, 45, Arrow::Up},       {{-3, 0, 0}, 45, Arrow::Left},    {{1, 1, 0}, 30, Arrow::Unknown}, {{1, 0.9f, 0}, 45, Arrow::Right},
        {{5, -0.1f, 0}, 92, Arrow::Up},   {{5, -0.2f, 0}, 92, Arrow::Down},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::GetVectorArrowDirection(c.v, c.degree), c.arrow) << c.v.x << "," << c.v.y << " @" << c.degree;
    }
}

TEST(UtilSizeTest, NormalizedBasesAreSymmetricForTheDefaults) {
    Util::NoramlizeFlickBase();
    ExpectNear(Util::FlickUpBase(), Vector3::up());
    ExpectNear(Util::FlickLeftBase(), Vector3::left());
    // A base given with length 5 reads back with length 1, which also leaves the default in place
    // for later tests.
    Util::FlickUpBase(Vector3(0, 5, 0));
    ExpectNear(Util::FlickUpBase(), Vector3::up());
}

TEST(UtilSizeTest, AroundPositionsAndRounding) {
    // With both angles 0 the point lies on +z; the first angle turns it towards +x and the second
    // tilts it to the vertical.
    ExpectNear(Util::CalcAroundPos(0, 0, 2), {0, 0, 2});
    ExpectNear(Util::CalcAroundPos(90, 0, 2), {2, 0, 0});
    const Vector3 tilted = Util::CalcAroundPos(0, 90, 1);
    EXPECT_NEAR(std::abs(tilted.y), 1.0f, 1e-5f);
    ExpectNear(Util::CalcAroundPos({1, 1, 1}, 0, 0, 1), {1, 1, 2});

    // Halves go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2.
    const Vector3 r = Util::Round(Vector3(0.5f, 1.5f, -2.5f));
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 2.0f);
    EXPECT_EQ(r.z, -2.0f);
    Vector2 v(2.5f, -0.4f);
    Util::Round(&v);
    EXPECT_EQ(v.x, 2.0f);
    // -0.4 may round to negative zero, which compares equal to 0.
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_FLOAT_EQ(Util::NormDot({2, 0, 0}, {0, 0, 3}), 0.0f);
}

}  // namespace
}  // namespace LocalApplication
