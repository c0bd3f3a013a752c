#pragma once
// The scene "Room", built in code: the room's controller (tagged "Main"),
// the stage camera and the scene UI both stages share, the room's floor,
// wall and parts under "BackGround", the feed box's slot, the plus button
// on the creature's spot and the room's own buttons (selector tile, arrows,
// garden button), laid out for the 750 x 1334 canvas.
namespace LocalApplication {

class RoomSceneBuilder {
public:
    static void Build();
    // Registers the scene by name and puts the rooms' camera record on the
    // title's cache reset. Once at start-up.
    static void Register();
};

}  // namespace LocalApplication
