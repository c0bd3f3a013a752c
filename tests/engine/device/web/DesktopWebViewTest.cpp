/*
 * Runs the desktop web view against a small HTTP server on the loopback. Loading an address
 * fetches the page's title in the background for the panel's heading, while showing the view or
 * tapping the address hands the page to the outside, which is only recorded here. The tests step
 * frames and wait for pending work in between, so fetched titles arrive in a controlled way. The
 * recorded openings and the web view maker are global state, which the tests put back.
 */
#include "engine/device/web/DesktopWebView.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/PendingWork.h"
#include "engine/device/web/FakeWebView.h"
#include "engine/device/web/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::DesktopWebView;
using Openings = std::vector<std::string>;

constexpr int kWidth = 375;
constexpr int kHeight = 667;
// A zero-width non-joiner, expected right after each < of a title so that the text component does
// not take the title's own text for a markup tag.
const std::string kZwnj = "\u200C";

// Pages on the loopback; counts the requests per path and keeps the user
// agent of the last one.
class PageServer {
public:
    PageServer() {
        Page("/terms", 200, "<html><head><title>Terms &amp; <color=#ff0000>rules</color></title></head>");
        Page("/missing", 404, "<title>Not Found</title>");
        // The title stands ahead of 300 KiB of filler, so the heading has to come from a page far
        // longer than its head.
        Page("/long", 200, "<title>Long page</title>" + std::string(300 * 1024, 'x'));
        Page("/untitled", 200, "<html><body>no head</body></html>");
        // The port is picked and bound before the thread starts, so Url is valid as soon as the
        // constructor returns. The wait below makes sure that the server is running before a test
        // sends a request or the destructor stops it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PageServer() {
        // Stopping makes the listening call return; without it the join would wait forever.
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex_);
        // A path that was never requested reads as 0, because the map creates the entry on first
        // access.
        return requests_[path];
    }
    std::string UserAgent() {
        std::lock_guard lock(mutex_);
        return userAgent_;
    }

private:
    void Page(const std::string& path, int status, std::string body) {
        // Path, status and body are captured by value, since the handler outlives this call. It
        // runs on a server thread while the test reads the counters from its own, hence the mutex.
        server_.Get(path, [this, path, status, body](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                ++requests_[path];
                userAgent_ = request.get_header_value("User-Agent");
            }
            response.status = status;
            response.set_content(body, "text/html; charset=utf-8");
        });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::map<std::string, int> requests_;
    std::string userAgent_;
};

engine::Rect ScreenRect(engine::Transform* transform) {
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(transform)->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their difference gives the width and height. The
    // transform passed in must really be a RectTransform, as the cast does not check it.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

class DesktopWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_.emplace(kWidth, kHeight);
        DesktopWebView::ClearRecordedOpenings();
    }
    void TearDown() override {
        // The view goes before the scene that its panel lives in.
        view_.reset();
        scene_.reset();
        DesktopWebView::ClearRecordedOpenings();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene_->Idle();
            // Waiting for background work after each frame lets the following frame pick up what
            // has finished, instead of racing the fetch.
            engine::PendingWork::WaitIdle(5.0);
        }
    }
    // Frames until the title's fetch ended (a few at most on the loopback).
    void AwaitTitle() {
        // The limit of 60 frames turns a fetch that never ends into a failure rather than a hang.
        for (int i = 0; i < 60 && view_->page()->loading(); ++i) Frames(1);
        ASSERT_FALSE(view_->page()->loading());
    }
    DesktopWebView& Open(const std::string& url) {
        view_ = std::make_unique<DesktopWebView>();
        // Init passes the user agent and comes before LoadURL, whose fetch already sends it.
        view_->Init("Stagio_org.example.garden");
        view_->LoadURL(url);
        view_->Show();
        return *view_;
    }

    PageServer server_;
    std::optional<uitest::PointerScene> scene_;
    std::unique_ptr<DesktopWebView> view_;
};

TEST_F(DesktopWebViewTest, HeadsThePageWithItsFetchedTitleOrElseItsAddress) {
    struct Case {
        const char* path;
        std::string heading;  // empty: the address
    };
    // The 404 page does have a title, but a failed request must not supply the heading, so the
    // address stays. The untitled page falls back the same way.
    const Case cases[] = {
        {"/terms", "Terms & <" + kZwnj + "color=#ff0000>rules<" + kZwnj + "/color>"},
        {"/long", "Long page"},
        {"/missing", ""},
        {"/untitled", ""},
    };
    for (const Case& c : cases) {
        const std::string url = server_.Url(c.path);
        DesktopWebView& view = Open(url);
        // The address stands in while the title loads.
        EXPECT_EQ(view.page()->heading(), url) << c.path;
        AwaitTitle();
        const std::string expected = c.heading.empty() ? url : c.heading;
        EXPECT_EQ(view.page()->heading(), expected) << c.path;
        // The heading is known once the fetch ends; the label is compared after one more frame.
        Frames(1);
        EXPECT_EQ(view.page()->headingText->text(), expected) << c.path;
        EXPECT_EQ(view.page()->addressText->text(), url) << c.path;
        EXPECT_EQ(server_.UserAgent(), "Stagio_org.example.garden") << c.path;

        // Once per address: the same page again asks nothing more.
        view.LoadURL(url);
        AwaitTitle();
        // The count covers both loads in this round, so 1 means that the second was served without
        // a request.
        EXPECT_EQ(server_.Requests(c.path), 1) << c.path;
    }
}

TEST_F(DesktopWebViewTest, OpensThePageWhenShownReplacedOrTappedAndOnlyRecordsWithoutAWindow) {
    const std::string first = server_.Url("/terms");
    const std::string second = server_.Url("/untitled");
    view_ = std::make_unique<DesktopWebView>();
    view_->Init("Stagio_org.example.garden");
    view_->LoadURL(first);
    EXPECT_TRUE(DesktopWebView::RecordedOpenings().empty()) << "a hidden view opens nothing";
    view_->Show();
    // A second Show on a visible view must not open the page again.
    view_->Show();
    EXPECT_EQ(DesktopWebView::RecordedOpenings(), Openings{first});
    view_->LoadURL(second);
    EXPECT_EQ(DesktopWebView::RecordedOpenings(), (Openings{first, second}));
    // Two pages were loaded, yet the view offers no way back to the first.
    EXPECT_FALSE(view_->CanGoBack());

    AwaitTitle();
    // Lets the layout settle before the button's place is read for the tap.
    Frames(1);
    const engine::Rect address = ScreenRect(view_->page()->addressButton->transform());
    scene_->Tap({address.x + address.width / 2, address.y + address.height / 2});
    EXPECT_EQ(DesktopWebView::RecordedOpenings(), (Openings{first, second, second}));

    view_->Hide();
    EXPECT_FALSE(view_->visible());
    EXPECT_FALSE(view_->page()->page->gameObject()->activeSelf());
    view_->Show();
    // The fourth opening comes from showing the view again: first, then second by replacement, by
    // tap and by this Show.
    EXPECT_EQ(DesktopWebView::RecordedOpenings().size(), 4u);

    // Only web pages leave the game; the panel still names the address.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@example.org"}) {
        // The view is visible here, so an accepted address would be opened at once. Mail
        // addresses, which UrlOpener lets through, are refused by this view.
        view_->LoadURL(refused);
        EXPECT_FALSE(view_->page()->loading()) << refused;
        EXPECT_EQ(view_->page()->heading(), refused) << refused;
    }
    EXPECT_EQ(DesktopWebView::RecordedOpenings().size(), 4u);
}

TEST_F(DesktopWebViewTest, KeepsThePageInsideTheMarginsAndGoesWithTheView) {
    DesktopWebView& view = Open(server_.Url("/terms"));
    // The margins are left, top, right, bottom, with y counted from the bottom. In the 375 by 667
    // scene the page therefore spans x from 10 to 355 and y from 30 to 607.
    view.SetMargins({10, 60, 20, 30});
    Frames(1);
    const engine::Rect page = ScreenRect(view.page()->page);
    EXPECT_NEAR(page.x, 10.0f, 0.5f);
    EXPECT_NEAR(page.y, 30.0f, 0.5f);
    EXPECT_NEAR(page.x + page.width, kWidth - 20.0f, 0.5f);
    EXPECT_NEAR(page.y + page.height, kHeight - 60.0f, 0.5f);

    // Taken before the view is destroyed, since view dangles afterwards. The Ref turns false once
    // the panel's root object is gone.
    engine::Ref<engine::GameObject> root(view.root());
    view_.reset();
    Frames(1);
    EXPECT_FALSE(root);
}

TEST(WebView, MakesTheDesktopPanelUnlessATestMakerAnswers) {
    EXPECT_NE(dynamic_cast<DesktopWebView*>(engine::WebView::Make().get()), nullptr);
    engine::WebView::SetMaker([] { return std::make_unique<engine::FakeWebView>(); });
    EXPECT_NE(dynamic_cast<engine::FakeWebView*>(engine::WebView::Make().get()), nullptr);
    // The maker is global, so clearing it both checks the way back to the desktop view and keeps
    // the fake out of later tests.
    engine::WebView::SetMaker(nullptr);
    EXPECT_NE(dynamic_cast<DesktopWebView*>(engine::WebView::Make().get()), nullptr);
}

}  // namespace
