/*
 * Checks the ways out of the menu: the links popup, the question before a site opens, the feedback
 * mail and the store review. A recording launcher takes the place of the system's URL opener, so
 * each test can read what would have been opened. Locale, language, launcher and store backend are
 * static state; the fixture or the test puts them back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/DeviceLocale.h"
#include "engine/device/FakeStoreReview.h"
#include "engine/device/StoreReview.h"
#include "engine/device/UrlOpener.h"
#include "game/ui/builders/PressButton.h"
#include "game/core/GameConst.h"
#include "game/core/LanguageCode.h"
#include "game/core/Settings.h"
#include "MenuWorld.h"

namespace LocalApplication::menu_test {
namespace {

class MenuLinksTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // The current language is kept so that TearDown() can restore it after the mail test has
        // switched it twice.
        language = Settings::Language();
        engine::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The launcher captures this fixture, so it must be removed before the object is destroyed.
    void TearDown() override {
        engine::UrlOpener::SetLauncher(nullptr);
        engine::DeviceLocale::Reset();
        Settings::SetLanguage(language);
        MenuWorld::TearDown();
    }
    std::vector<std::string> opened;
    LanguageCode language{};
};

// With the shop, the window is 400 high, the two links move up to y = 75 and the shop sits at -75.
// Without it, the window is 300 high and the links stay at y = 0.
TEST_F(MenuLinksTest, JapanAddsTheOfficialShopBelowTheTwoLinks) {
    const struct {
        const char* locale;
        float height;
        float linkY;
        bool shop;
    } cases[] = {{"ja_JP", 400.0f, 75.0f, true}, {"en_US", 300.0f, 0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The device locale decides here, not the language setting, and it has to be set before
        // the popup is built.
        engine::DeviceLocale::Set(c.locale);
        engine::RectTransform* window = MenuButton::OpenLinksPopup();
        ASSERT_NE(window, nullptr);
        EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(400.0f, c.height));
        EXPECT_VEC2_EQ(Rect(window->Find("menu_twitter"))->anchoredPosition(), Vector2(-80.0f, c.linkY));
        EXPECT_VEC2_EQ(Rect(window->Find("menu_homepage_2"))->anchoredPosition(), Vector2(80.0f, c.linkY));
        engine::Transform* shop = window->Find("icon_officialshop");
        ASSERT_EQ(shop != nullptr, c.shop);
        if (shop) EXPECT_VEC2_EQ(Rect(shop)->anchoredPosition(), Vector2(0.0f, -75.0f));
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frame();
    }
}

// Either answer ends the question, but only YES may reach the launcher, and with exactly the
// address passed in.
TEST_F(MenuLinksTest, ASiteOpensOnlyAfterYes) {
    const std::string url = GameConst::HomepageUrl();
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        opened.clear();
        MenuButton::ShowOtherSiteDialog(url);
        Frame();
        engine::GameObject* dialog = PanelBuilder::NewestPanel();
        ASSERT_NE(dialog, nullptr);
        engine::Transform* window = dialog->transform()->GetChild(0);
        // The dialog's buttons: YES on the right, NO on the left.
        std::vector<PressButton*> buttons = window->gameObject()->GetComponentsInChildren<PressButton>();
        ASSERT_EQ(buttons.size(), 2u);
        // The buttons are told apart by their place on the screen, so the test does not depend on
        // the order in which the search returns them.
        PressButton* right = ScreenCenter(buttons[0]->gameObject()).x > ScreenCenter(buttons[1]->gameObject()).x
                                        ? buttons[0]
                                        : buttons[1];
        PressButton* left = right == buttons[0] ? buttons[1] : buttons[0];
        Tap((yes ? right : left)->gameObject());
        Frames(2);
        EXPECT_EQ(opened, yes ? std::vector<std::string>{url} : std::vector<std::string>{});
    }
}

// Subject and body travel inside a URL, so spaces and characters outside ASCII must be
// percent-encoded, and the text follows the language set at the time of the call.
TEST_F(MenuLinksTest, TheFeedbackMailEncodesSubjectAndBody) {
    Settings::SetLanguage(LanguageCode::en_us);
    const std::string english = MenuButton::MailerUrl();
    // With a start position of 0, rfind() can match only at the beginning, which makes this a
    // prefix test.
    EXPECT_EQ(english.rfind("mailto:support@pomelin.example?subject=pomelin&body=Please%20write%20your%20question%20below%20%28comments%2C%20", 0), 0u)
        << english;
    EXPECT_EQ(english.find(' '), std::string::npos);

    Settings::SetLanguage(LanguageCode::ja);
    const std::string japanese = MenuButton::MailerUrl();
    // 下記 in UTF-8, byte by byte; nothing outside ASCII is left.
    EXPECT_NE(japanese.find("&body=%E4%B8%8B%E8%A8%98"), std::string::npos) << japanese;
    // As unsigned char each byte reads as 0 to 255, so a raw UTF-8 byte would show as 0x80 or
    // more.
    for (unsigned char ch : japanese) EXPECT_LT(ch, 0x80u);

    menu->OpenMailer();
    ASSERT_EQ(opened.size(), 1u);
    // OpenMailer() must send the same address that MailerUrl() built, here with Japanese still
    // set.
    EXPECT_EQ(opened[0], japanese);
}

// The task has to stay open while the store is busy. The fake holds the request until Release(),
// so both states can be observed.
TEST_F(MenuLinksTest, TheReviewAsksTheStoreOnceAndEndsWhenTheStoreIsDone) {
    auto store = std::make_shared<engine::FakeStoreReview>();
    engine::StoreReview::SetBackend(store);
    // The task is kept in a local variable so that its completion can be checked after the store
    // answers.
    engine::Task<void> review = MenuButton::RequestReview();
    Frame();
    EXPECT_EQ(store->RequestCount(), 1);
    EXPECT_FALSE(review.IsCompleted());
    store->Release();
    Frames(2);
    EXPECT_TRUE(review.IsCompleted());
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr) << "nothing of ours is shown";
    // The backend is static and would otherwise keep the fake for later tests.
    engine::StoreReview::SetBackend(nullptr);
}

}  // namespace
}  // namespace LocalApplication::menu_test
