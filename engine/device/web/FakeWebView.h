#pragma once
// A web view for tests: it draws nothing and keeps what it was told. Its
// history is scripted: LoadURL starts afresh with one page, FollowLink adds
// the page a tap inside it would open, GoBack drops the newest.
#include <string>
#include <vector>

#include "engine/device/web/IWebView.h"

namespace engine {

class FakeWebView final : public IWebView {
public:
    void Init(const std::string& userAgent) override;
    void LoadURL(const std::string& url) override;
    void SetMargins(const WebViewMargins& margins) override { margins_ = margins; }
    void Show() override;
    void Hide() override;
    bool visible() const override { return visible_; }
    bool CanGoBack() const override { return history_.size() > 1; }
    void GoBack() override;

    // A link inside the page was followed.
    void FollowLink(const std::string& url) { history_.push_back(url); }

    // The page shown now; empty before the first load.
    std::string currentUrl() const { return history_.empty() ? std::string() : history_.back(); }
    const std::vector<std::string>& history() const { return history_; }
    const std::vector<std::string>& loads() const { return loads_; }
    const std::string& userAgent() const { return userAgent_; }
    int initCount() const { return initCount_; }
    int showCount() const { return showCount_; }
    int hideCount() const { return hideCount_; }
    const WebViewMargins& margins() const { return margins_; }

private:
    std::vector<std::string> history_;
    std::vector<std::string> loads_;
    std::string userAgent_;
    WebViewMargins margins_;
    bool visible_ = false;
    int initCount_ = 0;
    int showCount_ = 0;
    int hideCount_ = 0;
};

}  // namespace engine
