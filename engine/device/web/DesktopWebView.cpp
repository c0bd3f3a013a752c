#include "engine/device/web/DesktopWebView.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Utf.h"
#include "engine/device/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/device/web/PageTitle.h"
#include "engine/net/WebRequest.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Vector2 kReferenceResolution{750, 1334};
constexpr Color kPageColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHeadingColor{0.18f, 0.18f, 0.2f, 1.0f};
constexpr Color kAddressPlate{0.92f, 0.95f, 1.0f, 1.0f};
constexpr Color kAddressColor{0.1f, 0.34f, 0.78f, 1.0f};
constexpr Color kRuleColor{0.84f, 0.85f, 0.88f, 1.0f};

// Shared by all views, since OpenPage and the recording calls are static; the mutex guards both
// the list and the flag.
struct Openings {
    std::mutex mutex;
    std::deque<std::string> urls;
    bool recordOnly = false;
};

Openings& OpeningState() {
    static Openings state;
    return state;
}

// What UrlOpener takes, less mail addresses: a page, not a letter.
bool IsWebAddress(std::string_view url) {
    if (!UrlOpener::IsAllowed(url)) return false;
    constexpr std::string_view mail = "mailto:";
    // IsAllowed has left http, https and mailto, so ruling out mailto in either case of letters
    // leaves the two web schemes.
    return !(url.size() >= mail.size() && std::equal(mail.begin(), mail.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    }));
}

// A headless run draws with a renderer of its own surface, which has no window.
bool HasWindow() {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    return renderer != nullptr && SDL_RenderGetWindow(renderer) != nullptr;
}

RectTransform* Child(Transform* parent, const char* name) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

// Offsets are measured from the anchors, so equal anchors on an axis give a fixed size there and
// spread ones follow the parent.
void Stretch(RectTransform* rt, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
}

Text* AddText(RectTransform* rt, int size, Color color) {
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetVerticalOverflow(VerticalWrapMode::Truncate);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(14);
    text->SetResizeTextMaxSize(size);
    // Text takes no touches, so a tap on the address label reaches the button's plate beneath it.
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

// ---- the page -------------------------------------------------------------------

DesktopWebPage::~DesktopWebPage() = default;

void DesktopWebPage::Load(const std::string& url, const std::string& userAgent) {
    // A fetch under way or finished is not repeated for the same address, even when it failed,
    // since Finish sets fetched_ either way. A refused address has neither mark and merely resets
    // the texts again.
    if (url == url_ && (request_ || fetched_)) return;
    url_ = url;
    fetched_ = false;
    title_.clear();
    body_.clear();
    request_.reset();
    if (IsWebAddress(url)) {
        request_ = WebRequest::Get(url);
        if (!userAgent.empty() && !request_->SetRequestHeader("User-Agent", userAgent))
            Log::Warning("DesktopWebView: the user agent is not a header value; sent without it");
        // Only the head of the page is wanted: the handler stops the transfer
        // once it has it, and the cap bounds what may queue up between two
        // frames.
        request_->SetMaxBodyBytes(16 * PageTitle::kMaxDocumentBytes);
        // Returning false ends the transfer. With 65,000 bytes held, room is 536, so a piece of
        // 1,000 adds 536 and fills the buffer to 65,536. The append never exceeds room, which
        // keeps the subtraction from wrapping.
        request_->SetReceiveHandler([this](std::span<const std::uint8_t> piece) {
            const std::size_t room = PageTitle::kMaxDocumentBytes - body_.size();
            body_.append(reinterpret_cast<const char*>(piece.data()), std::min(room, piece.size()));
            return body_.size() < PageTitle::kMaxDocumentBytes;
        });
        request_->Send();
    }
    Refresh();
}

// The title was escaped when it was extracted, so only the address is tidied and escaped here;
// escaping the title again would double its breaks.
std::string DesktopWebPage::heading() const {
    return title_.empty() ? PageTitle::EscapeMarkup(PageTitle::Tidy(Utf::Utf8ToCodePoints(url_))) : title_;
}

void DesktopWebPage::Update() {
    if (!request_) return;
    request_->DispatchReceived();
    // A full buffer is enough for the title, so the fetch ends here without waiting for the
    // request to report itself done.
    if (body_.size() >= PageTitle::kMaxDocumentBytes) {
        Finish();
        return;
    }
    if (!request_->isDone()) return;
    // The pieces that came with the end.
    request_->DispatchReceived();
    Finish();
}

void DesktopWebPage::Finish() {
    // Read before request_ is dropped below. A transfer stopped by the handler need not count as a
    // success, so a full buffer is accepted as well; a shorter body from a failed request is not
    // searched for a title.
    const bool whole = request_->isDone() && request_->result() == WebRequestResult::Success;
    if (whole || body_.size() >= PageTitle::kMaxDocumentBytes) title_ = PageTitle::Extract(body_);
    if (title_.empty()) Log::Info("DesktopWebView: no title for the page; its address stands in");
    fetched_ = true;
    request_.reset();
    body_.clear();
    body_.shrink_to_fit();
    Refresh();
}

void DesktopWebPage::Refresh() {
    if (headingText) headingText->SetText(heading());
    if (addressText) addressText->SetText(PageTitle::EscapeMarkup(Utf::Utf8ToCodePoints(url_)));
}

// Margins are screen pixels while offsets are canvas units, hence the division: at scale 2 a top
// margin of 100 becomes an offset of -50. Worked out every frame, so a resized window or new
// margins need no further call.
void DesktopWebPage::LateUpdate() {
    if (!page) return;
    const Vector2 screen(static_cast<float>(RenderDevice::screenWidth()),
                         static_cast<float>(RenderDevice::screenHeight()));
    float scale = 1.0f;
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>()) scale = scaler->ComputeScaleFactor(screen);
    // Written as a negation so that NaN falls back to 1 along with zero and negative scales.
    if (!(scale > 0.0f)) scale = 1.0f;
    page->SetOffsetMin({static_cast<float>(margins_.left) / scale, static_cast<float>(margins_.bottom) / scale});
    page->SetOffsetMax({-static_cast<float>(margins_.right) / scale, -static_cast<float>(margins_.top) / scale});
}

// ---- the view -------------------------------------------------------------------

DesktopWebView::~DesktopWebView() {
    if (GameObject* go = root_.get()) Object::Destroy(go);
}

DesktopWebPage* DesktopWebView::Build() {
    if (DesktopWebPage* existing = page_.get()) return existing;
    GameObject* go = GameObject::Create<RectTransform>("DesktopWebView");
    root_ = go;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceResolution);
    scaler->SetMatchWidthOrHeight(0.5f);
    go->AddComponent<GraphicRaycaster>();
    auto* page = go->AddComponent<DesktopWebPage>();
    page_ = page;

    // The page's plate takes every touch inside the margins, as a real page would.
    RectTransform* plate = Child(go->transform(), "Page");
    Stretch(plate, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* plateImage = plate->gameObject()->AddComponent<Image>();
    plateImage->SetColor(kPageColor);
    // The plate, not the root, is what gets margins and is hidden; the component sits on the root
    // and so stays out of that switch.
    page->page = plate;
    // Where the page starts under the game's bar above it.
    RectTransform* rule = Child(plate, "Rule");
    Stretch(rule, {0, 1}, {1, 1}, {0, -2}, {0, 0});
    auto* ruleImage = rule->gameObject()->AddComponent<Image>();
    ruleImage->SetColor(kRuleColor);
    ruleImage->SetRaycastTarget(false);

    RectTransform* heading = Child(plate, "Heading");
    // Anchored to the top edge: the heading runs from 60 to 300 units below it, 240 high, and
    // stays 40 clear of each side.
    Stretch(heading, {0, 1}, {1, 1}, {40, -300}, {-40, -60});
    page->headingText = AddText(heading, 36, kHeadingColor);

    RectTransform* address = Child(plate, "Address");
    Stretch(address, {0, 1}, {1, 1}, {40, -460}, {-40, -330});
    auto* addressImage = address->gameObject()->AddComponent<Image>();
    addressImage->SetColor(kAddressPlate);
    auto* button = address->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(addressImage);
    // The page, not the view: the view may go before the panel's deferred end.
    button->onClick().Add([page = Ref<DesktopWebPage>(page)] {
        if (DesktopWebPage* live = page.get()) DesktopWebView::OpenPage(live->url());
    });
    page->addressButton = button;
    RectTransform* addressLabel = Child(address, "Label");
    Stretch(addressLabel, {0, 0}, {1, 1}, {20, 10}, {-20, -10});
    page->addressText = AddText(addressLabel, 26, kAddressColor);

    // Margins and visibility may have been set before the panel existed, so the stored values are
    // applied now.
    page->SetMargins(margins_);
    plate->gameObject()->SetActive(visible_);
    return page;
}

void DesktopWebView::LoadURL(const std::string& url) {
    // Compared before url_ is overwritten. Loading the same address into a shown view opens no
    // second browser page.
    const bool changed = url != url_;
    url_ = url;
    Build()->Load(url_, userAgent_);
    // A shown view shows the new page at once.
    if (visible_ && changed) OpenInBrowser();
}

void DesktopWebView::SetMargins(const WebViewMargins& margins) {
    margins_ = margins;
    if (DesktopWebPage* page = page_.get()) page->SetMargins(margins);
}

// Each change from hidden to shown opens the page again, even at an unchanged address; a repeated
// Show does nothing.
void DesktopWebView::Show() {
    if (visible_) return;
    // Set before Build, which reads it to decide whether a new plate starts active.
    visible_ = true;
    DesktopWebPage* page = Build();
    if (page->page) page->page->gameObject()->SetActive(true);
    OpenInBrowser();
}

void DesktopWebView::Hide() {
    visible_ = false;
    // Hiding never builds a panel; a view that has none just keeps the flag for later.
    if (DesktopWebPage* page = page_.get(); page && page->page) page->page->gameObject()->SetActive(false);
}

void DesktopWebView::OpenInBrowser() { OpenPage(url_); }

void DesktopWebView::OpenPage(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("DesktopWebView: not a web address; the browser is not asked");
        return;
    }
    Openings& state = OpeningState();
    bool recordOnly = false;
    {
        // The record is made before the launch is tried, so it also lists pages whose browser
        // failed to start; refused addresses never get here. The flag is copied out so that the
        // lock is not held while the browser starts.
        std::lock_guard lock(state.mutex);
        state.urls.push_back(url);
        while (state.urls.size() > kMaxRecordedOpenings) state.urls.pop_front();
        recordOnly = state.recordOnly;
    }
    if (recordOnly || !HasWindow()) {
        Log::Info("DesktopWebView: records the opening of ", url);
        return;
    }
    Log::Info("DesktopWebView: opens ", url, " in the browser");
    if (!UrlOpener::Open(url)) Log::Warning("DesktopWebView: the browser could not be started");
}

std::vector<std::string> DesktopWebView::RecordedOpenings() {
    Openings& state = OpeningState();
    std::lock_guard lock(state.mutex);
    return {state.urls.begin(), state.urls.end()};
}

void DesktopWebView::ClearRecordedOpenings() {
    Openings& state = OpeningState();
    std::lock_guard lock(state.mutex);
    state.urls.clear();
}

void DesktopWebView::SetRecordOnly(bool on) {
    Openings& state = OpeningState();
    std::lock_guard lock(state.mutex);
    state.recordOnly = on;
}

}  // namespace engine
