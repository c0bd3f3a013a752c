#pragma once
// The arithmetic of photo mode's creature frame, apart from the scene so it
// can be checked on its own. Frame rectangles are in canvas units measured
// from the screen's centre, y up, positioned by their lower-left corner.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace LocalApplication {

struct CropBlock {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class PhotoFrameGeometry {
public:
    // Landscape frame at rest; a pinch grows it up to twice this.
    static constexpr engine::Vector2 BaseSize{300.0f, 225.0f};
    // Share of the finger's movement the frame follows.
    static constexpr float DragFactor = 0.5f;
    // How far the camera scrolls per drag while the frame is pushed against
    // a side of the screen.
    static constexpr float EdgeScroll = 0.2f;
    // Pinch distance change (pixels) to size steps of the base.
    static constexpr float PinchFactor = 0.01f;

    // The frame of size around centre, kept inside the camera's viewport
    // (normalised rectangle) on a screen of screenUnits canvas units.
    static engine::Rect Clamp(engine::Vector2 centre, engine::Vector2 size, engine::Rect viewport,
                              engine::Vector2 screenUnits);
    static engine::Vector2 Base(bool portrait) { return portrait ? engine::Vector2{BaseSize.y, BaseSize.x} : BaseSize; }
    // The size after a pinch step of deltaPixels, each side kept within
    // [base, 2 x base].
    static engine::Vector2 Pinched(engine::Vector2 size, float deltaPixels, bool portrait);

    // Where a drag of fingerPixels moves the frame's centre x, and which
    // way the camera has to scroll (-1 left, +1 right, 0 none) because the
    // frame is pushed against that side of a screen screenWidthUnits wide.
    struct Drag {
        engine::Vector2 centre;
        int scroll = 0;
    };
    static Drag Dragged(engine::Rect frame, engine::Vector2 fingerPixels, float canvasScale, float screenWidthUnits);

    // The block of a screen capture (width x height pixels) the frame shows:
    // the corner rounded half to even, the size floored, a corner outside
    // the capture moved onto its edge.
    static CropBlock Crop(engine::Rect frame, float canvasScale, int screenWidth, int screenHeight);

    // Saved creature photos: twice the base frame.
    static engine::Vector2 SavedSize(bool portrait) { return Base(portrait) * 2.0f; }
};

}  // namespace LocalApplication
