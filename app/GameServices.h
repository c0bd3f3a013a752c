#pragma once
// Plugs the game state and the time server into the layers below them: the
// game clock's save marks and server request, and the services the master
// tables ask of the game (among them whether an atlas has a sprite). Start-up
// calls Install once, before the clock loads.
namespace LocalApplication {

class GameServices {
public:
    static void Install();
};

}  // namespace LocalApplication
