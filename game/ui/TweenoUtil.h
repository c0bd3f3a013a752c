#pragma once
// Colour easing: the quadratic, cubic and back curves (or any ease of the
// same shape) applied to red, green, blue and alpha alike. val runs from 0
// at start to 1 at end.
#include <type_traits>

#include "engine/core/Color.h"

namespace LocalApplication {

class TweenoUtil {
public:
    static engine::Color easeInQuad(engine::Color start, engine::Color end, float val);
    static engine::Color easeOutQuad(engine::Color start, engine::Color end, float val);
    static engine::Color easeInOutQuad(engine::Color start, engine::Color end, float val);
    static engine::Color easeInCubic(engine::Color start, engine::Color end, float val);
    static engine::Color easeOutCubic(engine::Color start, engine::Color end, float val);
    static engine::Color easeInOutCubic(engine::Color start, engine::Color end, float val);
    // overshoot 1 is the usual back curve (k = 1.70158).
    static engine::Color easeInBack(engine::Color start, engine::Color end, float val, float overshoot = 1.0f);

    // One channel of each curve: s at 0 to e at 1.
    static float easeInQuad(float s, float e, float val);
    static float easeOutQuad(float s, float e, float val);
    static float easeInOutQuad(float s, float e, float val);
    static float easeInCubic(float s, float e, float val);
    static float easeOutCubic(float s, float e, float val);
    static float easeInOutCubic(float s, float e, float val);
    static float easeInBack(float s, float e, float val, float overshoot = 1.0f);

    // Any ease f(start, end, value) per channel.
    template <typename F>
        requires std::is_invocable_r_v<float, F, float, float, float>
    static engine::Color easeColor(engine::Color start, engine::Color end, float val, F f) {
        return {f(start.r, end.r, val), f(start.g, end.g, val), f(start.b, end.b, val), f(start.a, end.a, val)};
    }
    // Any ease f(start, end, value, overshoot) per channel.
    template <typename F>
        requires std::is_invocable_r_v<float, F, float, float, float, float>
    static engine::Color easeColor(engine::Color start, engine::Color end, float val, float overshoot, F f) {
        return {f(start.r, end.r, val, overshoot), f(start.g, end.g, val, overshoot),
                f(start.b, end.b, val, overshoot), f(start.a, end.a, val, overshoot)};
    }
    // A four-argument ease with overshoot 1.
    template <typename F>
        requires(std::is_invocable_r_v<float, F, float, float, float, float> &&
                 !std::is_invocable_r_v<float, F, float, float, float>)
    static engine::Color easeColor(engine::Color start, engine::Color end, float val, F f) {
        return easeColor(start, end, val, 1.0f, f);
    }
};

}  // namespace LocalApplication
