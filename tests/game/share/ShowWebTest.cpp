/*
 * Opens web pages through ShowWeb over a fake web view in a headless scene, and checks that page,
 * close button and resume loader change together. Show checks the network, lays the page out below
 * a bar that holds the close button, and rests PauseLoader; each way of closing has to undo all of
 * that. The view is created once and reused, so the tests count creations, loads, shows and hides.
 * Closing is checked after a further frame, when the panel and its button have gone.
 */
#include "game/share/ShowWeb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Network.h"
#include "engine/device/web/FakeWebView.h"
#include "engine/device/web/WebView.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Localizer.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/garden/services/ShareServices.h"
#include "game/menu/MenuEnvironment.h"
#include "game/share/ShowWebInstall.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/BuilderScene.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::show_web_test {
namespace {

using engine::FakeWebView;
using engine::WebViewMargins;

const std::string kTerms = "https://example.org/app_kiyaku/";
const std::string kPrivacy = "https://example.org/app_privacy/";

class ShowWebTest : public builder_test::BuilderScene {
protected:
    // Reachability is global, so the old value is kept for TearDown. The tests start online
    // because Show opens no page otherwise.
    void SetUp() override {
        BuilderScene::SetUp();
        reachability_ = engine::Network::Reachability();
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The raw pointer is good only while ShowWeb owns the view, which is why tests go through
        // view(). The counter tells a reused view from a new one.
        engine::WebView::SetMaker([this] {
            auto view = std::make_unique<FakeWebView>();
            fake_ = view.get();
            ++made_;
            return view;
        });
        loader_ = PauseLoader::Instance();
        // ExpectShown reads the loader's state as the opposite of the page's, which means
        // something only if the loader starts out enabled.
        ASSERT_TRUE(loader_->enabled());
    }
    void TearDown() override {
        // The maker captured this fixture, so it must be removed before the fixture is gone.
        engine::WebView::SetMaker(nullptr);
        engine::Network::SetReachability(reachability_);
        engine::RenderDevice::SetSafeArea(std::nullopt);
        BuilderScene::TearDown();
    }

    // The view ShowWeb holds; null once its ShowWeb is gone.
    FakeWebView* view() const { return ShowWeb::Instantiated() ? fake_ : nullptr; }
    // Corner 0 is the lower left and corner 2 the upper right, with y growing upwards, so the top
    // edge of the result is y + height.
    static engine::Rect ScreenRectOf(const engine::GameObject* go) {
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform*>(go->transform())->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    void BackKey() { pointers->Type("", true); }
    static std::vector<engine::GameObject*> Panels() {
        return engine::GameObject::FindGameObjectsWithTag(PanelBuilder::kPanelTag);
    }
    // Searched by name, since other panels have press buttons too.
    static std::vector<engine::GameObject*> CloseButtons() {
        std::vector<engine::GameObject*> found;
        for (PressButton* button : engine::Object::FindObjectsOfType<PressButton>())
            if (button->name() == "CloseButton") found.push_back(button->gameObject());
        return found;
    }
    // Shown, with the resume loader resting, or hidden with it running.
    void ExpectShown(bool shown) {
        EXPECT_EQ(ShowWeb::IsShowing(), shown);
        EXPECT_EQ(loader_->enabled(), !shown);
        // The exact count catches a second button from a repeated Show as well as one left behind
        // after closing.
        EXPECT_EQ(CloseButtons().size(), shown ? 1u : 0u);
        if (view()) EXPECT_EQ(view()->visible(), shown);
    }

    FakeWebView* fake_ = nullptr;
    int made_ = 0;
    PauseLoader* loader_ = nullptr;
    engine::NetworkReachability reachability_{};
};

TEST_F(ShowWebTest, OfflineShowsTheNetworkDialogAndOpensNoPage) {
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    InFrame([] { ShowWeb::Show(kTerms); });
    // Not even the view is made when the network is missing; the check comes first.
    EXPECT_EQ(made_, 0);
    ExpectShown(false);
    ASSERT_EQ(Panels().size(), 1u);
    std::vector<std::string> texts;
    for (auto* text : Panels()[0]->GetComponentsInChildren<engine::Text>()) texts.push_back(text->text());
    LocalizationSheetX column{};
    EXPECT_NE(std::find(texts.begin(), texts.end(), Localizer::Get(ShowWeb::kNetworkText, column)), texts.end());

    // The back key is the scene's again: it closes the dialog.
    ASSERT_TRUE(PanelBuilder::CloseNewestPanel());
    Frame();
    EXPECT_TRUE(Panels().empty());
    EXPECT_FALSE(ShowWeb::IsShowing());
}

TEST_F(ShowWebTest, BackKeyStepsBackThroughFollowedLinksAndThenCloses) {
    // With two links the history holds three pages. The first back leaves two, the second leaves
    // one, and the third finds nothing to go back to and closes. With no links the first back
    // closes at once.
    for (int links : {0, 1, 2}) {
        // Each round starts a new history in the reused view; pages left from the round before
        // would make the sizes below too large.
        InFrame([] { ShowWeb::Show(kTerms); });
        ASSERT_NE(view(), nullptr);
        ExpectShown(true);
        EXPECT_EQ(view()->userAgent(), "Stagio_" + engine::AppInfo::PackageId());
        for (int i = 0; i < links; ++i) view()->FollowLink(kTerms + "page" + std::to_string(i));
        for (int i = 0; i < links; ++i) {
            BackKey();
            EXPECT_EQ(view()->history().size(), static_cast<std::size_t>(links - i)) << links;
            ExpectShown(true);
        }
        BackKey();
        Frame();
        ExpectShown(false);
        // The closing press does not navigate, so the first page is still the current one.
        EXPECT_EQ(view()->currentUrl(), kTerms) << links;
    }
    // One view, kept between pages.
    EXPECT_EQ(made_, 1);
}

TEST_F(ShowWebTest, SecondShowReplacesThePageUnderTheSameCloseButton) {
    InFrame([] { ShowWeb::Show(kTerms); });
    InFrame([] { ShowWeb::Show(kPrivacy); });
    Frame();
    ExpectShown(true);
    EXPECT_EQ(made_, 1);
    // The second Show loads into the open view. It is initialised again for the new page but not
    // shown again, as it never was hidden, and no second panel is stacked on the first.
    EXPECT_EQ(view()->loads(), (std::vector<std::string>{kTerms, kPrivacy}));
    EXPECT_EQ(view()->initCount(), 2);
    EXPECT_EQ(view()->showCount(), 1);
    EXPECT_EQ(Panels().size(), 1u);

    engine::GameObject* close = CloseButtons().at(0);
    EXPECT_EQ(close->GetComponent<engine::Image>()->sprite()->name(), ShowWeb::kCloseSprite);
    Tap(close);
    Frame();
    ExpectShown(false);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(view()->hideCount(), 1);

    // Closing again, or with no page, changes nothing.
    InFrame([] { ShowWeb::Close(); });
    // A second hide would mean that closing ran its steps twice.
    EXPECT_EQ(view()->hideCount(), 1);
    EXPECT_TRUE(loader_->enabled());
}

TEST_F(ShowWebTest, PageLeavesTheTopBarWithTheCloseButtonAndTheUnsafeEdges) {
    // 750 x 1334 units on 375 x 667 pixels: half a pixel a unit.
    InFrame([] { ShowWeb::Show(kTerms); });
    // The bar is 60 units high, so at half a pixel a unit it takes 30 pixels from the top.
    EXPECT_EQ(view()->margins(), (WebViewMargins{0, 30, 0, 0}));
    const engine::Rect bar = ScreenRectOf(CloseButtons().at(0));
    EXPECT_NEAR(bar.y + bar.height, kHeight, 0.5f);
    EXPECT_NEAR(bar.x + bar.width, kWidth, 0.5f);
    // The half pixel of tolerance absorbs rounding between canvas units and pixels.
    EXPECT_GE(bar.y, kHeight - 30.0f - 0.5f) << "the button lies in the bar";

    // A notch at the top and a home bar at the bottom.
    engine::RenderDevice::SetSafeArea(engine::Rect(0, 17, 375, 606));
    // The canvas is laid out for the new area before Show runs again. The page is still open, and
    // this second Show gives it the new margins.
    Util::GetSafeArea()->Apply();
    Frame();
    InFrame([] { ShowWeb::Show(kTerms); });
    // The safe area ends at 17 + 606 = 623, which leaves 667 - 623 = 44 pixels at the top, and the
    // bar comes on top of those. The 17 pixels below it become the bottom margin.
    EXPECT_EQ(view()->margins(), (WebViewMargins{0, 44 + 30, 0, 17}));
    const engine::Rect moved = ScreenRectOf(CloseButtons().at(0));
    EXPECT_NEAR(moved.y + moved.height, 17.0f + 606.0f, 0.5f);
}

TEST_F(ShowWebTest, MarginsKeepTheSafeAreaAndTheBar) {
    struct Case {
        float x, y, width, height, screenWidth, screenHeight, scale;
        WebViewMargins margins;
    };
    // The bar is 60 units times the scale: 60 x 1.44 = 86.4, kept as 86. In the second row the
    // area's top edge is 21 + 1813 = 1834, so 1920 - 1834 = 86 is added to it, and the right edge
    // leaves 1080 - 44 - 992 = 44. In the last row the area ends 23 pixels above the screen and
    // the top is 60 - 23 = 37. The bar is thus added before negative values are cut to zero;
    // cutting first would give 60.
    const Case cases[] = {
        {0, 0, 1080, 1920, 1080, 1920, 1.44f, {0, 86, 0, 0}},
        {44, 21, 992, 1813, 1080, 1920, 1.44f, {44, 86 + 86, 44, 21}},
        // No scale read: canvas units are pixels.
        {0, 0, 375, 667, 375, 667, 0.0f, {0, 60, 0, 0}},
        // A safe area reaching past the screen leaves no negative margin.
        {-10, -10, 400, 700, 375, 667, 1.0f, {0, 37, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowWeb::Margins(c.x, c.y, c.width, c.height, c.screenWidth, c.screenHeight, c.scale), c.margins)
            << c.x << "," << c.y << " scale " << c.scale;
    }
}

TEST_F(ShowWebTest, APanelClosedByTheSceneOrTheSceneEndingClosesThePage) {
    InFrame([] { ShowWeb::Show(kTerms); });
    // The panel is closed without a call to ShowWeb, which has to notice and hide the page and
    // wake the loader itself. The two frames leave room for both.
    ASSERT_TRUE(PanelBuilder::CloseNewestPanel());
    Frame();
    Frame();
    ExpectShown(false);

    InFrame([] { ShowWeb::Show(kTerms); });
    ExpectShown(true);
    // Destroying the object takes the same path as a scene that ends with a page open. Without the
    // cleanup the loader would stay disabled.
    engine::Object::Destroy(ShowWeb::Instance()->gameObject());
    Frame();
    Frame();
    EXPECT_FALSE(ShowWeb::IsShowing());
    EXPECT_TRUE(loader_->enabled());
    EXPECT_TRUE(Panels().empty());
    EXPECT_FALSE(ShowWeb::Instantiated()) << "asking made no new one";
}

TEST_F(ShowWebTest, InstallPointsTheScreensHooksAtThePage) {
    // The title, menu and share screens have separate hooks. Opening through one and asking
    // through the others shows that they all lead to the same page.
    ShowWebInstall::Install();
    EXPECT_FALSE(MenuEnvironment::IsWebShowing());
    InFrame([] { TitleSceneServices::showWeb(kTerms); });
    EXPECT_TRUE(MenuEnvironment::IsWebShowing());
    EXPECT_TRUE(ShareServices::isWebShowing());
    InFrame([] { MenuEnvironment::ShowWeb(kPrivacy); });
    EXPECT_EQ(view()->loads().back(), kPrivacy);
    // The hooks are static and would reach into later tests if they stayed installed.
    MenuEnvironment::Reset();
    TitleSceneServices::Reset();
    ShareServices::Reset();
}

}  // namespace
}  // namespace LocalApplication::show_web_test
