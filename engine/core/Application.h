#pragma once
// The app's own life as game code sees it. Quit() asks the frame loop to
// stop: the frame that asked runs to its end (end-of-frame writes and the
// draw included), then the loop returns and the app shuts down the same way
// as when the window is closed. A request outlives nothing: World::Reset
// forgets it.
namespace engine {

class Application {
public:
    static void Quit();
    static bool isQuitRequested();
    // The loop took the request (or a new world began).
    static void ClearQuitRequest();
};

}  // namespace engine
