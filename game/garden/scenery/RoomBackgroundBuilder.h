#pragma once
// A room's "BackGround" object as the room scene builder makes it: one
// parent standing at the back edge of the room's ground, facing the camera,
// whose child 0 is the floor (RoomBackground) and child 1 the wall
// (RoomWall); the wall adds the part slots after them. They lay themselves
// out at their first frame, once the scene's controller exists.
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "game/garden/scenery/RoomBackground.h"
#include "game/garden/scenery/RoomWall.h"

namespace LocalApplication {

struct RoomBackgroundObjects {
    engine::GameObject* root = nullptr;
    RoomBackground* floor = nullptr;
    RoomWall* wall = nullptr;
};

class RoomBackgroundBuilder {
public:
    // The room's ground: one view wide, so the camera does not pan; the
    // wall stands on its back edge.
    static constexpr engine::Vector3 kGroundCenter{0.0f, 0.0f, -1.2f};
    static constexpr engine::Vector3 kGroundSize{11.0f, 0.0f, 7.6f};
    // Floor and wall behind everything that stands in the room.
    static constexpr int kFloorOrder = -200;
    static constexpr int kWallOrder = -190;

    static RoomBackgroundObjects Build();
};

}  // namespace LocalApplication
