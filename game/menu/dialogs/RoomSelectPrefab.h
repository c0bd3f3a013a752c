#pragma once
// The template "RoomSelect": a room tile 130 x 130 on its frame, which is
// also its button; the wall's icon inside the frame, clipped to it; the
// room's number at the upper left. RoomSelect fills it for a room.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class RoomSelectPrefab {
public:
    static constexpr const char* kName = "RoomSelect";
    static constexpr const char* kFrameSprite = "frame_room";
    static constexpr float kSide = 130.0f;
    // The wall's icon sits this far inside the frame's edge.
    static constexpr float kThumbnailInset = 10.0f;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
