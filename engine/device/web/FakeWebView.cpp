/*
 * Stores and counts the calls it gets; LoadURL restarts the history at one page, while the list of
 * loads keeps growing across calls.
 */
#include "engine/device/web/FakeWebView.h"

namespace engine {

void FakeWebView::Init(const std::string& userAgent) {
    userAgent_ = userAgent;
    ++initCount_;
}

void FakeWebView::LoadURL(const std::string& url) {
    history_.assign(1, url);
    loads_.push_back(url);
}

void FakeWebView::Show() {
    visible_ = true;
    ++showCount_;
}

void FakeWebView::Hide() {
    visible_ = false;
    ++hideCount_;
}

void FakeWebView::GoBack() {
    if (CanGoBack()) history_.pop_back();
}

}  // namespace engine
