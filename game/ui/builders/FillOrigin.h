#pragma once
// The fill method each kind of fill origin belongs to, so that a builder's
// SetFillMethod picks the method from the origin it is given.
#include "engine/ui/Image.h"

namespace LocalApplication {

constexpr engine::Image::FillMethod FillMethodFor(engine::Image::OriginHorizontal) {
    return engine::Image::FillMethod::Horizontal;
}
constexpr engine::Image::FillMethod FillMethodFor(engine::Image::OriginVertical) {
    return engine::Image::FillMethod::Vertical;
}
constexpr engine::Image::FillMethod FillMethodFor(engine::Image::Origin90) {
    return engine::Image::FillMethod::Radial90;
}
constexpr engine::Image::FillMethod FillMethodFor(engine::Image::Origin180) {
    return engine::Image::FillMethod::Radial180;
}
constexpr engine::Image::FillMethod FillMethodFor(engine::Image::Origin360) {
    return engine::Image::FillMethod::Radial360;
}

// An origin enumeration of the image's fills.
template <typename T>
concept FillOrigin = requires(T origin) { FillMethodFor(origin); };

}  // namespace LocalApplication
