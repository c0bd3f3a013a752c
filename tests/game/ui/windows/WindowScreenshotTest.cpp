// Pictures of the modal windows as the game draws them, each written to its
// own PNG in the test's build folder for a look by eye; the checks are on
// pixels where a fault would show.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/PlayerLoop.h"
#include "engine/ui/UiScene.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/ui/CanvasScreenshotFixture.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/LanguageContent.h"
#include "game/ui/windows/UIUtilLanguage.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::window_test {
namespace {

using engine::Color32;
using engine::Vector2;

class WindowScreenshotTest : public testing_support::CanvasScreenshotTest {
protected:
    void SetUp() override {
        CanvasScreenshotTest::SetUp();
        engine::GameObject::Create("Main")->SetTag("Main");
        Settings::SetLanguage(LanguageCode::ja);
        ASSERT_NE(Util::GetMainCanvasObject(true), nullptr);
        ShowPage();
        TextBuilder behind("The page behind the panel", false);
        behind.SetSize(700, 60);
        behind.SetPosition(0, 560);
        behind.Show();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
    // A point on a cell's face left of its centred name.
    Color32 AtFace(const engine::GameObject* go) const {
        engine::Vector3 c[4];
        static_cast<const engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        return screen->Pixel(static_cast<int>(c[0].x + 10), static_cast<int>((c[0].y + c[2].y) / 2));
    }
    // The page seen through the panel: half as bright, as black at alpha 0.5
    // makes it.
    void ExpectDimmedAt(float x, float y) const {
        const Color32 p = At(x, y);
        EXPECT_NEAR(p.r, kPage.r / 2, 2) << "at " << x << ", " << y;
        EXPECT_NEAR(p.g, kPage.g / 2, 2);
        EXPECT_NEAR(p.b, kPage.b / 2, 2);
    }
    static bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

};

TEST_F(WindowScreenshotTest, DialogsOfEachButtonSet) {
    struct Case {
        DialogType type;
        const char* text;
        const char* file;
        std::size_t buttons;
    };
    const Case cases[] = {
        {DialogType::NoButton, "通信中です\nしばらくお待ちください", "window_dialog_nobutton.png", 0},
        {DialogType::Ok, "保存しました", "window_dialog_ok.png", 1},
        {DialogType::YesNo, "このぽめりんを\nおうちにかえしますか？", "window_dialog_yesno.png", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DialogBuilder dialog(c.type);
        dialog.SetText(c.text, false);
        engine::GameObject* content = dialog.Show();
        ASSERT_NE(content, nullptr);
        Frames(1);
        Snap(c.file);
        // Above and below the window, and in a corner: dimmed, not covered.
        ExpectDimmedAt(0, 400);
        ExpectDimmedAt(0, -400);
        ExpectDimmedAt(-340, -640);
        // The window itself is not dimmed.
        const Color32 window = At(-250, 0);
        EXPECT_GT(window.r + window.g + window.b, (kPage.r + kPage.g + kPage.b) / 2 + 30);
        std::size_t shown = 0;
        for (auto* button : content->GetComponentsInChildren<PressButton>()) {
            ++shown;
            EXPECT_FALSE(Same(AtObject(button->gameObject()), window));
        }
        EXPECT_EQ(shown, c.buttons);
        engine::Object::Destroy(PanelBuilder::PanelRoot(content));
        Frames(1);
    }
}

TEST_F(WindowScreenshotTest, AnAnimatedPopupWithTitleAndCloseButton) {
    engine::RectTransform* window = UIUtil::OpenPopupWindow(520, 560, false, true);
    ASSERT_NE(window, nullptr);
    UIUtil::CreateWindowTitle("おしらせ", 400, -50, window);
    TextBuilder body("きょうは おにわに\nあたらしい おはなが さきました", false);
    body.SetSize(440, 200);
    body.SetAlignment(engine::TextAnchor::MiddleCenter);
    body.SetParent(window);
    body.Show();
    // Half grown, then fully open.
    Frames(3);
    const float half = window->localScale().x;
    EXPECT_GT(half, 0.01f);
    EXPECT_LT(half, 1.0f);
    Frames(5);
    Snap("window_popup_animated.png");
    EXPECT_FLOAT_EQ(window->localScale().x, 1.0f);
    ExpectDimmedAt(0, 500);
    ExpectDimmedAt(300, 0);
    // The title bar and the close button stand out from the window's face.
    const Color32 face = At(-200, -60);
    EXPECT_FALSE(Same(At(-150, 280 - 50), face));
    EXPECT_FALSE(Same(AtObject(window->GetComponentInChildren<PressButton>()->gameObject()), face));
}

TEST_F(WindowScreenshotTest, TheLanguageWindow) {
    engine::RectTransform* window = UIUtil::OpenLanguageWindow();
    ASSERT_NE(window, nullptr);
    Frames(8);
    Snap("window_language.png");
    ExpectDimmedAt(0, 500);
    ExpectDimmedAt(-320, 0);
    // The current language's row is marked: its frame's face looks unlike
    // that of the row beside it.
    LanguageContent* japanese = nullptr;
    LanguageContent* italian = nullptr;
    for (auto* row : window->GetComponentsInChildren<LanguageContent>()) {
        if (row->language() == LanguageCode::ja) japanese = row;
        if (row->language() == LanguageCode::it) italian = row;
    }
    ASSERT_NE(japanese, nullptr);
    ASSERT_NE(italian, nullptr);
    EXPECT_FALSE(Same(AtFace(japanese->gameObject()), AtFace(italian->gameObject())));
}

}  // namespace
}  // namespace LocalApplication::window_test
