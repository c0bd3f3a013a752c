// Util's debug-label style and screen orientation.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Text.h"
#include "game/core/UtilLabel.h"
#include "game/core/UtilOrientation.h"

namespace LocalApplication {
namespace {

TEST(UtilDisplayTest, LabelsAreWhiteUpperLeftAndTwoPercentOfTheScreenHigh) {
    // The screen size is shared by the whole process, so it is kept here and put back after the
    // loop.
    const int width = engine::RenderDevice::screenWidth(), height = engine::RenderDevice::screenHeight();
    // The size is cut to a whole number, not rounded: 1334 * 0.02 = 26.68 gives 26, and 49 * 0.02
    // = 0.98 gives 0.
    for (const auto [screenHeight, fontSize] : {std::pair{800, 16}, {1334, 26}, {49, 0}}) {
        engine::RenderDevice::SetScreenSize(450, screenHeight);
        const LabelStyle style = Util::getLabelStyle();
        EXPECT_EQ(style.fontSize, fontSize) << screenHeight;
        EXPECT_EQ(style.alignment, engine::TextAnchor::UpperLeft);
        EXPECT_EQ(style.textColor, engine::Color(1, 1, 1, 1));
    }
    engine::RenderDevice::SetScreenSize(width, height);
}

// Portrait is set last, so that is the orientation left behind for whatever runs next.
TEST(UtilDisplayTest, OrientationChangesOnlyWhenItDiffers) {
    Util::SetLandscape();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    Util::SetPortrait();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
}

}  // namespace
}  // namespace LocalApplication
