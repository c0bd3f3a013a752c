#pragma once
// The desktop's web view. No browser engine is embedded: inside the margins
// an overlay panel shows the page's title and address, and the page itself
// opens in the system's browser when the view is shown, when a new page is
// loaded into a shown view, and when the address is tapped (http and https
// only). The title is fetched once per address with the view's user agent;
// the address stands in while it loads or when it cannot be had. Without a
// window (headless runs, tests) the openings are only recorded. It keeps no
// history: CanGoBack is always false.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/device/web/IWebView.h"

namespace engine {

class Button;
class GameObject;
class RectTransform;
class Text;
class WebRequest;

// The panel's per-frame part: fetches the title and keeps the page inside
// the margins.
class DesktopWebPage : public Behaviour {
public:
    ~DesktopWebPage() override;

    // Starts the title's fetch unless this address has one already.
    void Load(const std::string& url, const std::string& userAgent);
    void SetMargins(const WebViewMargins& margins) { margins_ = margins; }

    const std::string& url() const { return url_; }
    // The page's title once fetched; empty while loading or after a failure.
    const std::string& title() const { return title_; }
    bool loading() const { return request_ != nullptr; }
    // What the heading shows: the title, else the address.
    std::string heading() const;

    RectTransform* page = nullptr;
    Text* headingText = nullptr;
    Text* addressText = nullptr;
    Button* addressButton = nullptr;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Finish();
    void Refresh();

    std::string url_;
    std::string title_;
    std::unique_ptr<WebRequest> request_;
    std::string body_;
    bool fetched_ = false;  // the address was asked for, whatever came of it
    WebViewMargins margins_;
};

class DesktopWebView final : public IWebView {
public:
    // Above the game's canvases, below an advert's.
    static constexpr int kSortingOrder = 31000;
    static constexpr std::size_t kMaxRecordedOpenings = 32;

    DesktopWebView() = default;
    ~DesktopWebView() override;
    DesktopWebView(const DesktopWebView&) = delete;
    DesktopWebView& operator=(const DesktopWebView&) = delete;

    void Init(const std::string& userAgent) override { userAgent_ = userAgent; }
    void LoadURL(const std::string& url) override;
    void SetMargins(const WebViewMargins& margins) override;
    void Show() override;
    void Hide() override;
    bool visible() const override { return visible_; }
    bool CanGoBack() const override { return false; }
    void GoBack() override {}

    // Hands the page to the system's browser, or records it without a window.
    void OpenInBrowser();
    static void OpenPage(const std::string& url);

    const std::string& url() const { return url_; }
    const std::string& userAgent() const { return userAgent_; }
    // Null until the first load or show.
    DesktopWebPage* page() const { return page_.get(); }
    GameObject* root() const { return root_.get(); }

    // The pages handed on (or only recorded), oldest first, the newest
    // kMaxRecordedOpenings.
    static std::vector<std::string> RecordedOpenings();
    static void ClearRecordedOpenings();
    // On: openings are recorded and nothing is launched, window or not.
    static void SetRecordOnly(bool on);

private:
    DesktopWebPage* Build();

    std::string url_;
    std::string userAgent_;
    WebViewMargins margins_;
    bool visible_ = false;
    Ref<GameObject> root_;
    Ref<DesktopWebPage> page_;
};

}  // namespace engine
