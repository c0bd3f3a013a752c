/*
 * Works out where the photo frame may stand, how big it may get and which pixels it covers. The
 * functions keep no state, so the caller carries the frame from one step to the next. Pinched
 * gives a size and Dragged a centre, the two values Clamp makes a rectangle from; Crop turns such
 * a rectangle from canvas units into capture pixels.
 */
#include "game/photo/mode/PhotoFrameGeometry.h"

#include <algorithm>
#include <cmath>

namespace LocalApplication {

engine::Rect PhotoFrameGeometry::Clamp(engine::Vector2 centre, engine::Vector2 size, engine::Rect viewport,
                                       engine::Vector2 screenUnits) {
    const float minX = screenUnits.x * (viewport.x - 0.5f);
    // The limits are for the lower-left corner, so the size comes off the upper one. A full
    // viewport on a 750-unit screen lets a 300-unit frame start between -375 and 75.
    const float maxX = screenUnits.x * (viewport.x + viewport.width - 0.5f) - size.x;
    const float minY = screenUnits.y * (viewport.y - 0.5f);
    const float maxY = screenUnits.y * (viewport.y + viewport.height - 0.5f) - size.y;
    // A frame wider than the view keeps to its left (lower) edge.
    const float x = std::max(minX, std::min(centre.x - size.x * 0.5f, maxX));
    const float y = std::max(minY, std::min(centre.y - size.y * 0.5f, maxY));
    return {x, y, size.x, size.y};
}

engine::Vector2 PhotoFrameGeometry::Pinched(engine::Vector2 size, float deltaPixels, bool portrait) {
    const engine::Vector2 base = Base(portrait);
    const float step = deltaPixels * PinchFactor;
    // Both sides grow by the same share of their base: 20 pixels on the landscape frame add 0.2 x
    // 300 = 60 and 0.2 x 225 = 45, which keeps the shape.
    return {std::clamp(size.x + step * base.x, base.x, base.x * 2.0f),
            std::clamp(size.y + step * base.y, base.y, base.y * 2.0f)};
}

PhotoFrameGeometry::Drag PhotoFrameGeometry::Dragged(engine::Rect frame, engine::Vector2 fingerPixels,
                                                     float canvasScale, float screenWidthUnits) {
    const float s = canvasScale != 0.0f ? canvasScale : 1.0f;
    const engine::Vector2 centre{frame.x + frame.width * 0.5f, frame.y + frame.height * 0.5f};
    Drag drag;
    drag.centre = {centre.x + fingerPixels.x / s * DragFactor, centre.y + fingerPixels.y / s * DragFactor};
    // Limits for the centre: 300 units on a 750-unit screen give -225 and 225. Only x is limited
    // here; y is left as dragged.
    const float left = (frame.width - screenWidthUnits) * 0.5f;
    const float right = (screenWidthUnits - frame.width) * 0.5f;
    if (drag.centre.x <= left) {
        drag.centre.x = left;
        drag.scroll = -1;
    } else if (drag.centre.x >= right) {
        drag.centre.x = right;
        drag.scroll = 1;
    }
    return drag;
}

CropBlock PhotoFrameGeometry::Crop(engine::Rect frame, float canvasScale, int screenWidth, int screenHeight) {
    // nearbyint rounds halves to even in the default rounding mode.
    const int x = static_cast<int>(std::nearbyint(frame.x * canvasScale));
    const int y = static_cast<int>(std::nearbyint(frame.y * canvasScale));
    CropBlock block;
    // Moves the origin from the screen's centre to its corner: -150 units at scale 2 are -300
    // pixels, or 450 on a 1500-pixel screen.
    block.x = std::max(0, x + screenWidth / 2);
    block.y = std::max(0, y + screenHeight / 2);
    block.width = static_cast<int>(std::floor(frame.width * canvasScale));
    block.height = static_cast<int>(std::floor(frame.height * canvasScale));
    // The whole block stays on the capture, size as well as corner.
    block.x = std::min(block.x, std::max(0, screenWidth - 1));
    block.y = std::min(block.y, std::max(0, screenHeight - 1));
    // A 600-pixel block at x 1200 of 1500 is cut to 300. The inner max keeps clamp's upper bound
    // from falling below its lower one, which would be undefined.
    block.width = std::clamp(block.width, 1, std::max(1, screenWidth - block.x));
    block.height = std::clamp(block.height, 1, std::max(1, screenHeight - block.y));
    return block;
}

}  // namespace LocalApplication
