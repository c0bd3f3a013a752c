/*
 * Builds the debug label style anew on each call, so the font size follows the current screen
 * height.
 */
#include "game/core/UtilLabel.h"

#include "engine/render/RenderDevice.h"

namespace LocalApplication::Util {

LabelStyle getLabelStyle() {
    LabelStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    // Multiplying first keeps the percentage from truncating to 0: a height of 720 gives 14.
    style.fontSize = engine::RenderDevice::screenHeight() * 2 / 100;
    style.textColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    return style;
}

}  // namespace LocalApplication::Util
