/*
 * Computes each curve on a single float and builds the colour forms by running it on the four
 * channels through easeColor. The value v isn't clamped, so one outside 0 to 1 carries on along
 * the curve.
 */
#include "game/ui/TweenoUtil.h"

namespace LocalApplication {

namespace {

constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float TweenoUtil::easeInQuad(float s, float e, float v) { return s + (e - s) * v * v; }

float TweenoUtil::easeOutQuad(float s, float e, float v) { return s - (e - s) * v * (v - 2.0f); }

// The two halves meet at s + d / 2 when v is 0.5. At 0.75, w becomes 0.5 and the result is s +
// 0.875 * d.
float TweenoUtil::easeInOutQuad(float s, float e, float v) {
    const float d = e - s;
    float w = 2.0f * v;
    if (w < 1.0f) return s + d / 2.0f * w * w;
    w -= 1.0f;
    return s - d / 2.0f * (w * (w - 2.0f) - 1.0f);
}

float TweenoUtil::easeInCubic(float s, float e, float v) { return s + (e - s) * v * v * v; }

float TweenoUtil::easeOutCubic(float s, float e, float v) {
    const float w = v - 1.0f;
    return s + (e - s) * (w * w * w + 1.0f);
}

// At v = 0.25 the result is s + 0.0625 * d, at 0.75 it is s + 0.9375 * d.
float TweenoUtil::easeInOutCubic(float s, float e, float v) {
    const float d = e - s;
    float w = 2.0f * v;
    if (w < 1.0f) return s + d / 2.0f * w * w * w;
    w -= 2.0f;
    return s + d / 2.0f * (w * w * w + 2.0f);
}

// Dips below s first: with overshoot 1, v = 0.5 gives about s - 0.088 * (e - s).
float TweenoUtil::easeInBack(float s, float e, float v, float overshoot) {
    const float k = kBackOvershoot * overshoot;
    return s + (e - s) * v * v * ((k + 1.0f) * v - k);
}

// The colour forms run their channel curve on each channel.
#define POMELIN_COLOR_EASE(curve)                                                         \
    engine::Color TweenoUtil::curve(engine::Color s, engine::Color e, float v) {          \
        return easeColor(s, e, v, [](float a, float b, float t) { return curve(a, b, t); }); \
    }
// Inside the macro the float arguments pick the channel overload, so the colour form doesn't call
// itself.
POMELIN_COLOR_EASE(easeInQuad)
POMELIN_COLOR_EASE(easeOutQuad)
POMELIN_COLOR_EASE(easeInOutQuad)
POMELIN_COLOR_EASE(easeInCubic)
POMELIN_COLOR_EASE(easeOutCubic)
POMELIN_COLOR_EASE(easeInOutCubic)
#undef POMELIN_COLOR_EASE

engine::Color TweenoUtil::easeInBack(engine::Color s, engine::Color e, float v, float overshoot) {
    return easeColor(s, e, v, overshoot, [](float a, float b, float t, float o) { return easeInBack(a, b, t, o); });
}

}  // namespace LocalApplication
