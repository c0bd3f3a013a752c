#pragma once
// What the garden and the rooms ask of the present box, the gift links and
// the web view. Until sharing is built the box opens nothing, no link is
// accepted and the web view is never up.
#include <functional>
#include <string>

namespace LocalApplication {

class ShareServices {
public:
    static std::function<void()> openPresentBox;
    // Checks a received gift link and puts its gift in the box; reports its
    // own failures; returns whether it was accepted.
    static std::function<bool(const std::string& url)> checkGiftUrl;
    // Whether a checker is connected: without one the link stays in the
    // preferences for a later start.
    static std::function<bool()> hasGiftChecker;
    // The in-app web view is up (the stage rests meanwhile).
    static std::function<bool()> isWebShowing;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
