#pragma once
// The platform's input of one frame, before any touch logic: pointer events
// in the order they happened, the pointers held down after them, the back key,
// the keys that went down or up, the mouse wheel and typed text. The mouse's
// left button is finger 0; touch-screen fingers take the lowest free number.
// Positions are drawable pixels with the origin at the lower-left corner and
// y upwards, like every screen point of the engine; the pixel row at the top
// of the screen is screenHeight - 1.
#include <string>
#include <vector>

namespace engine {

class RawInput {
public:
    enum class PointerEventType { Down, Move, Up };

    struct PointerEvent {
        PointerEventType type = PointerEventType::Down;
        int finger = 0;
        float x = 0, y = 0;
    };

    struct Pointer {
        int finger = 0;
        float x = 0, y = 0;
    };

    // The keys the engine reads; other keys are not reported.
    enum class Key { Backspace, Tab, Return, Escape, Delete, Left, Right, Up, Down, Home, End };
    enum class KeyEventType { Down, Up };

    struct KeyEvent {
        KeyEventType type = KeyEventType::Down;
        Key key = Key::Escape;
        bool repeat = false;  // a Down sent again while the key is held
    };

    // How far the mouse wheel turned, in notches: x to the right, y away
    // from the user; and where the mouse pointer was then.
    struct Wheel {
        float x = 0, y = 0;
        float pointerX = 0, pointerY = 0;
    };

    struct Frame {
        std::vector<PointerEvent> events;
        std::vector<Pointer> pointers;  // held down at the end of the events
        bool backPressed = false;       // Escape went down this frame
        std::vector<KeyEvent> keys;     // in the order they happened
        Wheel wheel;                    // summed over the frame
        std::vector<std::string> text;  // UTF-8, as typed
        int screenWidth = 0, screenHeight = 0;
    };

    // The frame being run; the platform fills it before the frame starts.
    static const Frame& Current();
    static void Set(Frame frame);
};

}  // namespace engine
