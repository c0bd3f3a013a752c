#pragma once
// Makes the platform's web view. The desktop panel answers until a test
// installs another maker.
#include <functional>
#include <memory>

#include "engine/device/web/IWebView.h"

namespace engine {

class WebView {
public:
    using Maker = std::function<std::unique_ptr<IWebView>()>;

    static std::unique_ptr<IWebView> Make();
    // Empty goes back to the desktop panel.
    static void SetMaker(Maker maker);
};

}  // namespace engine
