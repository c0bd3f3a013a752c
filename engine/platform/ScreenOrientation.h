#pragma once
#include <cstdint>

namespace engine {

// Which way up the app is shown. The landscape values differ only on a
// phone (the side the home button is on); a desktop window is simply
// wider than tall.
enum class ScreenOrientation : std::int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

inline bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

}  // namespace engine
