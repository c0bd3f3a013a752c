#pragma once
// The input of the current frame as game code reads it: touches (the mouse
// is finger 0, touch-screen fingers follow), the back key, a few editing
// keys, the mouse wheel and the text typed this frame. It is brought up to date once per
// frame in the input phase, from the platform's frame input (RawInput);
// the first query of a frame also does it, so input works without any
// set-up, and after World::Reset it starts afresh.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static int touchCount();
    // A default touch for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    // The mouse is finger 0: button 0 is held, went down or came up as
    // finger 0 did. Other buttons are never down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Last position of finger 0, or of the mouse pointer where the wheel
    // last turned while finger 0 was up (z 0).
    static Vector3 mousePosition();
    // How far the mouse wheel turned this frame, in notches: x to the right,
    // y away from the user.
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Whether the key went down this frame; the press is then used up, so
    // nothing read after it this frame sees it (an overlay that answers the
    // back key keeps the screen under it from answering too).
    static bool TakeKeyDown(KeyCode key);
    // Named buttons: "Cancel" is the back key (Escape). Unknown names are
    // never down.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // Text typed this frame (UTF-8, committed IME text included).
    static const std::string& inputString();

    // Hooks the per-frame update into the input phase (idempotent).
    static void Install();
    // Forgets every touch and key; the next query reads the frame anew.
    static void Reset();

private:
    static void Refresh();
};

}  // namespace engine
