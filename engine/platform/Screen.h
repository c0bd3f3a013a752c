#pragma once
// The screen as the app sees it: the orientation it asked for. On the
// desktop a change between portrait and landscape turns the open window
// (its width and height swap); a headless screen keeps its size and only
// remembers the request. Main thread only.
#include "engine/platform/ScreenOrientation.h"

namespace engine {

class Display;

class Screen {
public:
    // The orientation asked for last; portrait until then.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);

    // The window display registers itself while it is open, and is turned
    // to the orientation asked for so far.
    static void AttachWindow(Display* display);
    static void DetachWindow(const Display* display);
};

}  // namespace engine
