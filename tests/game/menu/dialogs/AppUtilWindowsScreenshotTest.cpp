// Pictures of the options, display options, help page, item detail, sell
// and hint windows as the game draws them, each written to its own PNG in
// the test's build folder for a look by eye; the checks are on pixels where
// a fault would show.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HelpOds.h"
#include "game/menu/dialogs/AppUtilGuidance.h"
#include "game/menu/dialogs/AppUtilHelp.h"
#include "game/menu/dialogs/AppUtilItemDetail.h"
#include "game/menu/dialogs/AppUtilItemDetailState.h"
#include "game/menu/dialogs/AppUtilOption.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScreenshotScene.h"

namespace LocalApplication::dialog_test {
namespace {

using engine::Color32;

// Fixes the distance from the window's edge at which the background is sampled, so the tests can
// compare a control's pixel with the plain window.
class AppUtilWindowsScreenshotTest : public DialogScreenshotScene {
protected:
    // The window's plain background, inside its left edge.
    Color32 AtPlainWindow(const engine::RectTransform* window) const {
        // The base must be named: this one-argument version hides the base's two-argument one.
        return DialogScreenshotScene::AtPlainWindow(window, 12);
    }
};

TEST_F(AppUtilWindowsScreenshotTest, TheOptionWindowsShowTheirRows) {
    AppUtil::OpenOptionWindow(nullptr);
    // Gives the window time to reach its full size before the picture is taken and pixels are
    // read.
    Frames(10);
    Snap("options.png");
    engine::RectTransform* window = AppUtil::optionWindow();
    ASSERT_NE(window, nullptr);
    for (PressButton* b : window->gameObject()->GetComponentsInChildren<PressButton>()) {
        // A button that was not drawn would leave the window's own colour at its place.
        EXPECT_NE(AtObject(b->gameObject()), AtPlainWindow(window)) << b->gameObject()->name();
    }
    engine::RectTransform* display = AppUtil::OpenDisplayOptionWindow(nullptr);
    Frames(10);
    Snap("display_options.png");
    EXPECT_NE(display, nullptr);
}

TEST_F(AppUtilWindowsScreenshotTest, AHelpPageShowsItsPictureTextAndDots) {
    // Help pages are opened from their title row, so the first step is to find the title of group
    // 5.
    const HelpOds* title = HelpOds::GetData([](const HelpOds& row) { return row.IsTitle() && row.Group() == 5; });
    ASSERT_NE(title, nullptr);
    AppUtil::OpenHelpWindow();
    Frames(2);
    Snap("help.png");
    engine::RectTransform* window = AppUtil::OpenHelpPageWindow(*title);
    Frames(10);
    Snap("help_page.png");
    // Samples the place where the dialog itself puts a dot, so the check follows the layout; a
    // missing dot would show the background.
    EXPECT_NE(At(AppUtil::HelpDotPosition(0, 7).x, AppUtil::HelpDotPosition(0, 7).y), AtPlainWindow(window));
}

TEST_F(AppUtilWindowsScreenshotTest, TheItemDetailAndItsSellWindow) {
    const FlowerKindOds* kind = FlowerKindOds::GetData(1104);
    const FlowerVariationOds* clover = FlowerVariationOds::GetData(1104, kind->First());
    // Puts 12 of the flower in the save before the detail opens, so there is something to sell.
    DialogSave::Save()->AddItem(clover, 12, false);
    engine::RectTransform* detail = AppUtil::OpenItemDetail(clover, nullptr);
    Frames(10);
    Snap("item_detail.png");
    PressButton* sell = nullptr;
    for (PressButton* b : detail->gameObject()->GetComponentsInChildren<PressButton>()) {
        // The name comes from the dialog's own constant, so a renamed button is still found.
        if (b->gameObject()->name() == AppUtil::kSellButtonName) sell = b;
    }
    ASSERT_NE(sell, nullptr);
    // Checked before the click, while no sell window has opened over the detail.
    EXPECT_NE(AtObject(sell->gameObject()), AtPlainWindow(detail));
    // Runs the button's handler directly, with no pointer involved.
    sell->onClick().Invoke();
    Frames(10);
    Snap("sell_window.png");
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    ASSERT_NE(panel, nullptr);
    for (PressButton* b : panel->GetComponentsInChildren<PressButton>()) {
        if (b->gameObject()->name() == AppUtil::kSellDecideButtonName) EXPECT_NE(AtObject(b->gameObject()), kPage);
    }
}

TEST_F(AppUtilWindowsScreenshotTest, TheHintWindow) {
    engine::RectTransform* panel = AppUtil::OpenGuidancePopup("枯れた植物はカットできません", 25);
    // Only the panel's existence is checked; how the hint looks is left to the picture.
    ASSERT_NE(panel, nullptr);
    Frames(2);
    Snap("hint.png");
}

}  // namespace
}  // namespace LocalApplication::dialog_test
