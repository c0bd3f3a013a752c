#pragma once
// The geometry of a creature's holes over its side-view picture, shared by
// the care board and the survey window so that both lay every hole on the
// same spot of the back. Layouts run head to tail along y and left to right
// side along x, a layout unit spanning kUnit board units; the board turns
// them a quarter so that they run along the side view's back, head on the
// left, with the back's middle on the layout's origin.
#include <algorithm>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace LocalApplication::HoleBoard {

// Board units a layout unit spans: about 45 units of the creature's
// 256-unit pose canvas, the spacing of the holes on the large creature.
inline constexpr float kUnit = 100.0f;
// The box the picture is fitted into (see PictureScale).
inline constexpr engine::Vector2 kBackSize{600.0f, 420.0f};
// From the picture's centre to the middle of the creature's back: the pose's
// back centre (153, 142) against the portrait area's centre (128, 164), at
// the picture's 2.25 board units a canvas unit.
inline constexpr engine::Vector2 kBackCentre{56.0f, 50.0f};
// The quarter turn, in degrees about z.
inline constexpr float kLayoutTurn = -90.0f;
// A hole's hit box: neighbouring holes stand about half a layout unit apart.
inline constexpr float kHoleHit = 50.0f;

inline engine::Quaternion LayoutTurn() { return engine::Quaternion::Euler(0.0f, 0.0f, kLayoutTurn); }

// A layout point (or offset) in board units, as the turned holder places it.
inline engine::Vector2 ToBoard(engine::Vector2 layoutPoint) {
    const engine::Vector3 turned = LayoutTurn() * engine::Vector3(layoutPoint.x * kUnit, layoutPoint.y * kUnit, 0.0f);
    return {turned.x, turned.y};
}

// Where the picture's centre goes so that its back lies on the holes' origin.
inline engine::Vector2 PictureCentre() { return engine::Vector2(0.0f, 0.0f) - kBackCentre; }

// The scale that fits a picture of this pixel size to kBackSize: a little
// over its height, and no wider than nine tenths of the box.
inline float PictureScale(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) return 1.0f;
    return std::min(kBackSize.y / height * 1.1f, kBackSize.x * 0.9f / width);
}

// A multi-hole frame, measured in the layout: its middle (layout units) and
// its size along the layout's axes (board units), a margin round the holes.
struct FrameBox {
    engine::Vector2 centre;
    engine::Vector2 size;
};
inline constexpr float kFrameMargin = 90.0f;
inline FrameBox MeasureFrame(engine::Vector2 slot, const std::vector<engine::Vector2>& holes) {
    float minX = slot.x, maxX = slot.x, minY = slot.y, maxY = slot.y;
    for (const engine::Vector2 hole : holes) {
        minX = std::min(minX, hole.x);
        maxX = std::max(maxX, hole.x);
        minY = std::min(minY, hole.y);
        maxY = std::max(maxY, hole.y);
    }
    return {{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f},
            {(maxX - minX) * kUnit + kFrameMargin, (maxY - minY) * kUnit + kFrameMargin}};
}

// Undoes the parent's turn so that the object stands upright on screen.
inline void KeepUpright(engine::Transform* object) {
    if (!object) return;
    engine::Transform* parent = object->parent();
    object->SetLocalRotation(parent ? engine::Quaternion::Inverse(parent->localRotation()) : engine::Quaternion::identity());
}

}  // namespace LocalApplication::HoleBoard
