/*
 * Chooses which web view callers get: an installed maker is asked first, and the desktop panel
 * steps in when none is set or it returns null.
 */
#include "engine/device/web/WebView.h"

#include <utility>

#include "engine/device/web/DesktopWebView.h"

namespace engine {
namespace {

WebView::Maker& CurrentMaker() {
    static WebView::Maker maker;
    return maker;
}

}  // namespace

std::unique_ptr<IWebView> WebView::Make() {
    const Maker& maker = CurrentMaker();
    if (maker) {
        if (std::unique_ptr<IWebView> view = maker()) return view;
    }
    return std::make_unique<DesktopWebView>();
}

void WebView::SetMaker(Maker maker) { CurrentMaker() = std::move(maker); }

}  // namespace engine
