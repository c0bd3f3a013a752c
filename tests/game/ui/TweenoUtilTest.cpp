#include "game/ui/TweenoUtil.h"

#include <gtest/gtest.h>

#include <functional>

namespace LocalApplication {
namespace {

using engine::Color;

// Each channel from its start to its end, two channels rising and two
// falling, so a curve applied to one channel only or the wrong way shows.
const Color kStart{0.0f, 1.0f, 0.2f, 0.8f};
const Color kEnd{1.0f, 0.0f, 0.6f, 0.4f};

void ExpectChannels(Color actual, float fraction) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], kStart[i] + (kEnd[i] - kStart[i]) * fraction, 1e-5f) << "channel " << i;
    }
}

TEST(TweenoUtilTest, EachCurveRunsFromStartToEndThroughItsOwnMiddle) {
    struct Case {
        const char* name;
        std::function<Color(Color, Color, float)> ease;
        float atQuarter;  // the curve's progress at v = 0.25
        float atHalf;
    };
    const Case cases[] = {
        {"easeInQuad", [](Color s, Color e, float v) { return TweenoUtil::easeInQuad(s, e, v); }, 0.0625f, 0.25f},
        {"easeOutQuad", [](Color s, Color e, float v) { return TweenoUtil::easeOutQuad(s, e, v); }, 0.4375f, 0.75f},
        {"easeInOutQuad", [](Color s, Color e, float v) { return TweenoUtil::easeInOutQuad(s, e, v); }, 0.125f, 0.5f},
        {"easeInCubic", [](Color s, Color e, float v) { return TweenoUtil::easeInCubic(s, e, v); }, 0.015625f,
         0.125f},
        {"easeOutCubic", [](Color s, Color e, float v) { return TweenoUtil::easeOutCubic(s, e, v); }, 0.578125f,
         0.875f},
        {"easeInOutCubic", [](Color s, Color e, float v) { return TweenoUtil::easeInOutCubic(s, e, v); }, 0.0625f,
         0.5f},
        // Back curves dip below the start before they rise.
        {"easeInBack", [](Color s, Color e, float v) { return TweenoUtil::easeInBack(s, e, v); },
         0.0625f * (2.70158f * 0.25f - 1.70158f), 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectChannels(c.ease(kStart, kEnd, 0.0f), 0.0f);
        ExpectChannels(c.ease(kStart, kEnd, 1.0f), 1.0f);
        ExpectChannels(c.ease(kStart, kEnd, 0.25f), c.atQuarter);
        ExpectChannels(c.ease(kStart, kEnd, 0.5f), c.atHalf);
    }
    // The second half of the in-out curves mirrors the first.
    ExpectChannels(TweenoUtil::easeInOutQuad(kStart, kEnd, 0.75f), 0.875f);
    ExpectChannels(TweenoUtil::easeInOutCubic(kStart, kEnd, 0.75f), 0.9375f);
}

TEST(TweenoUtilTest, AnyEaseRunsPerChannelWithItsOvershoot) {
    const auto linear = [](float s, float e, float v) { return s + (e - s) * v; };
    ExpectChannels(TweenoUtil::easeColor(kStart, kEnd, 0.3f, linear), 0.3f);

    float seenOvershoot = 0.0f;
    const auto scaled = [&seenOvershoot](float s, float e, float v, float o) {
        seenOvershoot = o;
        return s + (e - s) * v * o;
    };
    ExpectChannels(TweenoUtil::easeColor(kStart, kEnd, 0.25f, 2.0f, scaled), 0.5f);
    EXPECT_FLOAT_EQ(seenOvershoot, 2.0f);
    // A four-argument ease without an overshoot takes 1.
    ExpectChannels(TweenoUtil::easeColor(kStart, kEnd, 0.25f, scaled), 0.25f);
    EXPECT_FLOAT_EQ(seenOvershoot, 1.0f);
    // A larger overshoot dips further.
    EXPECT_LT(TweenoUtil::easeInBack(0.0f, 1.0f, 0.25f, 2.0f), TweenoUtil::easeInBack(0.0f, 1.0f, 0.25f));
}

}  // namespace
}  // namespace LocalApplication
