// The wrapping panel and its purchase window as the game draws them on the
// build's tables, written to PNGs in the test's build folder for a look by
// eye; the checks are on what a fault would show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/MoneyFrames.h"
#include "game/menu/dialogs/DialogScreenshotScene.h"
#include "game/share/send/wrapping/Wrapping.h"
#include "game/share/send/wrapping/WrappingContent.h"
#include "game/share/send/wrapping/WrappingInstall.h"
#include "game/share/send/wrapping/WrappingPurchase.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication::wrappingtest {
namespace {

// Corners 0 and 2 lie diagonally opposite, lower left and upper right, so these two are enough for
// the rectangle of an element that is not rotated.
engine::Rect ScreenRectOf(const engine::Transform* t) {
    engine::Vector3 c[4];
    static_cast<const engine::RectTransform*>(t)->GetWorldCorners(c);
    return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Allows half a unit on each side for rounding in the layout. With an outer left edge at 10, an
// inner one at 9.6 still counts as inside and one at 9.4 does not.
bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

// Adds the wrapping panel's installation to the dialog screenshot scene, which supplies the
// canvas, the save and the snapshots.
class WrappingScreenshotTest : public dialog_test::DialogScreenshotScene {
protected:
    void SetUp() override {
        DialogScreenshotScene::SetUp();
        WrappingInstall::Install();
    }
    void TearDown() override {
        MenuEnvironment::Reset();
        DialogScreenshotScene::TearDown();
    }
    // A fixed step of a thirtieth of a second keeps the pictures repeatable: ten frames are always
    // a third of a second of animation.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
};

TEST_F(WrappingScreenshotTest, APricedStyleOpensAWindowWithEverythingInsideAndTheMoneyWhereItWas) {
    // The cast gives null if the default parent is no RectTransform, and the assert stops the test
    // before the panel is built on it.
    auto* parent = dynamic_cast<engine::RectTransform*>(UIBuilder::defaultParent());
    ASSERT_NE(parent, nullptr);
    Wrapping* panel = WrappingLayout::Build(parent, nullptr);
    ASSERT_NE(panel, nullptr);
    Frames(2);
    std::vector<WrappingContent*> cells = panel->contentsParent->gameObject()->GetComponentsInChildren<WrappingContent>();
    ASSERT_GE(cells.size(), 2u);
    const engine::Rect list = ScreenRectOf(panel->listParent->transform());
    for (WrappingContent* cell : cells) {
        // The list runs sideways, so cells whose right edge lies beyond the frame wait to be
        // scrolled in and are left out of the check.
        const engine::Rect rect = ScreenRectOf(cell->transform());
        // Cells of the first screenful lie in the list's frame, top to bottom.
        if (rect.xMax() <= list.xMax()) EXPECT_TRUE(Inside(list, rect));
    }
    cells[1]->Click();
    Frames(10);
    Snap("wrapping_panel.png");
    // The chosen cell must cost something. For a free one there would be nothing to pay and no
    // purchase window to look at.
    ASSERT_GT(panel->gold(), 0);

    // The balances sit on both sides of the limit: gold equals the price, silver is one below it.
    // If the silver price were 50, the player would hold 49. They are set before CheckPrice so
    // that the window opens with them.
    dialog_test::DialogSave::Save()->SetGold(panel->gold(), false);
    dialog_test::DialogSave::Save()->SetSilver(panel->silver() - 1, false);
    panel->CheckPrice();
    Frames(10);
    Snap("wrapping_purchase.png");
    engine::GameObject* window = panel->purchaseWindow();
    ASSERT_NE(window, nullptr);
    auto* purchase = window->GetComponentInChildren<WrappingPurchase>();
    ASSERT_NE(purchase, nullptr);
    const engine::Rect frame = ScreenRectOf(purchase->transform());
    // Collects the rectangles already seen, so each button is compared with those before it. Three
    // buttons make three pairs, and none is compared with itself.
    std::vector<engine::Rect> buttons;
    for (const engine::Ref<engine::Selectable>& button : {purchase->goldButton, purchase->silverButton, purchase->ticketButton}) {
        ASSERT_TRUE(button);
        const engine::Rect rect = ScreenRectOf(button->transform());
        EXPECT_TRUE(Inside(frame, rect));
        for (const engine::Rect& other : buttons) EXPECT_FALSE(rect.Overlaps(other));
        buttons.push_back(rect);
    }
    // Just enough gold, one silver petal short, no ticket.
    EXPECT_TRUE(purchase->goldButton->interactable());
    EXPECT_FALSE(purchase->silverButton->interactable());
    EXPECT_FALSE(purchase->ticketButton->interactable());

    auto* money = window->GetComponentInChildren<MoneyFrames>();
    ASSERT_NE(money, nullptr);
    // The window has a money display of its own over the scene's. Both must share one position, or
    // the amounts would seem to jump when the window opens.
    const engine::Rect shown = ScreenRectOf(money->transform());
    const engine::Rect scene = ScreenRectOf(panel->moneyFrame->transform());
    EXPECT_NEAR(shown.x, scene.x, 0.5f);
    EXPECT_NEAR(shown.y, scene.y, 0.5f);
    // Matching the scene's display is not enough if both were off the picture, so the shown one
    // must also lie within the screen.
    EXPECT_TRUE(Inside(engine::Rect(0.0f, 0.0f, kWidth, kHeight), shown));
}

}  // namespace
}  // namespace LocalApplication::wrappingtest
