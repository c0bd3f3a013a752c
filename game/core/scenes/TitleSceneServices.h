#pragma once
// What the title asks of later parts of the game: the in-app web view for
// the terms of use. Until the web view exists the page opens in the
// system's browser.
#include <functional>
#include <string>

namespace LocalApplication {

class TitleSceneServices {
public:
    static std::function<void(const std::string& url)> showWeb;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
