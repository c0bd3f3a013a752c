#pragma once
// An embedded web page over the game: made once, then initialised, pointed
// at an address, kept clear of screen margins, shown and hidden. A view that
// keeps a history can step back through it. The desktop form is
// DesktopWebView; tests use FakeWebView.
#include <string>

namespace engine {

// Screen pixels kept free of the page on each side.
struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const WebViewMargins&) const = default;
};

class IWebView {
public:
    virtual ~IWebView() = default;

    // Sent with every request the view makes; may be called again before each page.
    virtual void Init(const std::string& userAgent) = 0;
    // Replaces the page; a hidden view shows it at its next Show.
    virtual void LoadURL(const std::string& url) = 0;
    virtual void SetMargins(const WebViewMargins& margins) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool visible() const = 0;
    virtual bool CanGoBack() const = 0;
    // Nothing when there is no earlier page.
    virtual void GoBack() = 0;
};

}  // namespace engine
