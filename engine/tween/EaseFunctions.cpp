/*
 * Maps a tween's progress to its eased progress. Most families are defined by their in form; the
 * out form mirrors it and the in-out form joins two half-size copies through InOut. Bounce starts
 * from its out form instead.
 */
#include "engine/tween/EaseFunctions.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
// InOut halves the dip below 0, so the factor is raised to make up for it: inBack with kBack dips
// to about -0.1, and the in-out form with this larger factor also reaches about -0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, where the value bounces. Between the joins they sink to 0.75,
// 0.9375 and 0.984375, each shift of t centring its parabola on its own stretch.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// In and out halves of an in-ease.
template <typename F>
float InOut(float t, F in) {
    // With a square as in, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 =
    // 0.875.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

}  // namespace

float EaseFunctions::Evaluate(Ease ease, float t) {
    constexpr float pi = Mathf::PI;
    const auto inSine = [pi](float x) { return 1.0f - std::cos(x * pi * 0.5f); };
    // The power alone would start at 2^-10, about 0.001, instead of 0.
    const auto inExpo = [](float x) { return x == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    // Max keeps the root from becoming NaN when x lies slightly outside 0..1.
    const auto inCirc = [](float x) { return 1.0f - std::sqrt(Mathf::Max(0.0f, 1.0f - x * x)); };
    const auto inElastic = [pi](float x) {
        // Pins both ends; at 0 the formula would give about -0.0005.
        if (x == 0.0f || x == 1.0f) return x;
        return -std::pow(2.0f, 10.0f * (x - 1.0f)) * std::sin((x - 1.075f) * (2.0f * pi) / 0.3f);
    };
    const auto inBack = [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); };
    const auto inBounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    // Turns the curve half round about (0.5, 0.5), so a fast end becomes a fast start.
    const auto out = [t](auto in) { return 1.0f - in(1.0f - t); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return inSine(t);
        case Ease::OutSine: return out(inSine);
        case Ease::InOutSine: return InOut(t, inSine);
        case Ease::InQuad: return Power(t, 2);
        case Ease::OutQuad: return 1.0f - Power(1.0f - t, 2);
        case Ease::InOutQuad: return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return 1.0f - Power(1.0f - t, 3);
        case Ease::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return 1.0f - Power(1.0f - t, 4);
        case Ease::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return 1.0f - Power(1.0f - t, 5);
        case Ease::InOutQuint: return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo: return inExpo(t);
        case Ease::OutExpo: return out(inExpo);
        case Ease::InOutExpo: return InOut(t, inExpo);
        case Ease::InCirc: return inCirc(t);
        case Ease::OutCirc: return out(inCirc);
        case Ease::InOutCirc: return InOut(t, inCirc);
        case Ease::InElastic: return inElastic(t);
        case Ease::OutElastic: return out(inElastic);
        case Ease::InOutElastic: return InOut(t, inElastic);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return out(inBack);
        case Ease::InOutBack:
            return InOut(t, [](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); });
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, inBounce);
    }
    // Reached only by a value that is no enumerator, which is treated as linear.
    return t;
}

}  // namespace engine
