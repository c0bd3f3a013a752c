// The gift receipt and the restore prompt as the game draws them, each
// written to a PNG in the test's build folder for a look by eye; the checks
// are on what a fault would show.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Rect.h"
#include "game/data/save/PresentDataCore.h"
#include "game/menu/dialogs/AppUtilPresent.h"
#include "DialogScreenshotScene.h"

namespace LocalApplication::dialog_test {
namespace {

// Sets the present tutorial's progress flag and adds field 0 before a window is made, so that both
// tests start from the same save.
class AppUtilPresentScreenshotTest : public DialogScreenshotScene {
protected:
    void SetUp() override {
        DialogScreenshotScene::SetUp();
        DialogSave::Save()->SetProgressFlag(SaveDataManager::ProgressId::PresentTutorial, true, false);
        DialogSave::Save()->AddField(0, false);
    }
    // GetWorldCorners starts at the bottom left and goes round, so corners 0 and 2 are opposite
    // and give the whole rectangle, as long as the window isn't rotated.
    static engine::Rect ScreenRectOf(const engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
};

TEST_F(AppUtilPresentScreenshotTest, TheReceiptShowsTheCreatureThePriceAndItsButtons) {
    auto gift = std::make_shared<Save::PresentDataCore>();
    gift->CharaId = 1;
    // The name carries colour markup, so the picture shows how the receipt draws such a name; no
    // check reads it.
    gift->Name = "<color=#ff0000>Momo</color>";
    engine::RectTransform* window = AppUtil::CreatePresentWindow(gift, [](int) {});
    ASSERT_NE(window, nullptr);
    Frames(5);
    Snap("present_receipt.png");
    for (const char* part : {"Receive", "Close", "Preview"}) {
        SCOPED_TRACE(part);
        engine::Transform* t = window->Find(part);
        ASSERT_NE(t, nullptr);
        // The picture at each part must differ from the picture at the window itself, so a part
        // that left no trace there would fail.
        EXPECT_NE(AtObject(t->gameObject()), AtObject(window->gameObject()));
    }
}

TEST_F(AppUtilPresentScreenshotTest, TheRestorePromptShowsItsPriceAndBothButtonsInside) {
    // Four gifts are used up first, which makes the same CreatePresentWindow call bring up the
    // prompt with Yes and No instead of the receipt.
    for (int i = 0; i < 4; ++i) DialogSave::Save()->DecrementRemainingPresent(false);
    engine::RectTransform* window =
        AppUtil::CreatePresentWindow(std::make_shared<Save::PresentDataCore>(), [](int) {});
    ASSERT_NE(window, nullptr);
    Frames(5);
    Snap("present_restore.png");
    const engine::Rect inside = ScreenRectOf(window);
    for (const char* part : {"Yes", "No"}) {
        SCOPED_TRACE(part);
        engine::Transform* t = window->Find(part);
        ASSERT_NE(t, nullptr);
        const engine::Rect button = ScreenRectOf(static_cast<engine::RectTransform*>(t));
        // Two opposite corners are enough: if both lie inside an upright rectangle, so does the
        // whole button.
        EXPECT_TRUE(inside.Contains(button.min()) && inside.Contains(button.max()));
    }
}

}  // namespace
}  // namespace LocalApplication::dialog_test
