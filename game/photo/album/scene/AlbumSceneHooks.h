#pragma once
// What the album scene asks of later parts of the game: whether the in-app
// web view is showing (the back key then belongs to it). Until the web view
// fills it in, it never is.
#include <functional>

namespace LocalApplication {

class AlbumSceneHooks {
public:
    static std::function<bool()> isWebShowing;

    static bool IsWebShowing() { return isWebShowing && isWebShowing(); }
    // Back to the defaults.
    static void Reset() { isWebShowing = nullptr; }
};

}  // namespace LocalApplication
