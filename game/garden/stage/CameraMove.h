#pragma once
// The stage camera's state as a scene kind remembers it between visits: the
// pan from the camera's home position, the zoom step and whether the record
// holds a real state at all (a fresh one does not, and restores nothing).
#include "engine/core/Vector2.h"

namespace LocalApplication {

struct CameraMove {
    engine::Vector2 Move;
    int Zoom = 0;
    bool Changed = false;

    void Set(engine::Vector2 move, int zoom) {
        Move = move;
        Zoom = zoom;
        Changed = true;
    }
    void Reset() { *this = CameraMove{}; }

    friend bool operator==(const CameraMove& a, const CameraMove& b) {
        return a.Move.x == b.Move.x && a.Move.y == b.Move.y && a.Zoom == b.Zoom && a.Changed == b.Changed;
    }
};

}  // namespace LocalApplication
