/*
 * Keeps the last requested orientation and the attached display in one static state, so a request
 * made before a window exists is applied by AttachWindow.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Display.h"

namespace engine {
namespace {

struct ScreenState {
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Display* window = nullptr;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation value) {
    ScreenState& state = State();
    state.orientation = value;
    if (state.window != nullptr) state.window->SetOrientation(value);
}

void Screen::AttachWindow(Display* display) {
    ScreenState& state = State();
    state.window = display;
    if (display != nullptr) display->SetOrientation(state.orientation);
}

void Screen::DetachWindow(const Display* display) {
    ScreenState& state = State();
    // A late detach of an earlier display leaves its successor attached.
    if (state.window == display) state.window = nullptr;
}

}  // namespace engine
