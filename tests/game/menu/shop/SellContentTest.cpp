// The sell cells: a flower dragged up out of its cell and dropped on the
// keeper sells one; sideways, locked, or dropped elsewhere it sells
// nothing; taps open the item detail; and the first tutorial's rule that
// with exactly 40 silver petals only dragging sells.
#include "game/menu/shop/SellContent.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "SellTabWorld.h"

namespace LocalApplication::sell_test {
namespace {

class SellContentTest : public SellTabWorld {
protected:
    // The base for the sums below: three flowers at 10 silver each and a purse of 100, so one sale
    // leaves two flowers and 110 silver.
    void SetUp() override {
        SellTabWorld::SetUp();
        flower = Priced(10);
        ASSERT_NE(flower, nullptr);
        Hold(flower, 3);
        Save()->SetSilver(100, false);
        if (FinishesTutorial()) FinishTutorial();
    }
    // Asked from SetUp and not from a constructor, so the override of a derived fixture takes
    // effect.
    virtual bool FinishesTutorial() const { return true; }
    // Presses the cell, leaves it by the offset (screen pixels), moves on to
    // the drop point and lifts the finger there.
    void Drag(SellContent* cell, Vector2 leave, Vector2 drop) {
        const Vector2 start = ScreenCenter(cell->gameObject());
        pointers->Down(start);
        // The first move out of the cell settles what the gesture is: upwards lifts a copy of the
        // flower, sideways or downwards scrolls. The second move only carries the finger to the
        // drop point.
        pointers->Move(start + leave);
        pointers->Move(drop);
        pointers->Up(drop);
        Frames(3);
    }
    // The rectangle is static and has a width only while the tab is active, so read it after
    // OpenTab and before Deactivate.
    static Vector2 Keeper() { return SellContent::staffRect.center(); }

    const FlowerVariationOds* flower = nullptr;
};

TEST_F(SellContentTest, TheCellShowsIconCountAndLock) {
    Lock(Priced(20));
    Hold(Priced(20), 1200);
    OpenTab();
    SellContent* cell = CellOf(flower);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->image->sprite(), nullptr);
    // The escape takes exactly four hex digits, so this is the multiplication sign followed by a
    // plain 3.
    EXPECT_EQ(cell->countText->text(), "\u00d73");
    EXPECT_FALSE(cell->IsLocking());
    SellContent* locked = CellOf(Priced(20));
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->IsLocking());
}

TEST_F(SellContentTest, DraggingOntoTheKeeperSellsOne) {
    OpenTab();
    ASSERT_GT(SellContent::staffRect.width, 0.0f);
    SellContent* cell = CellOf(flower);
    ASSERT_NE(cell, nullptr);
    Drag(cell, {0.0f, 45.0f}, Keeper());
    EXPECT_EQ(Count(flower), 2);
    EXPECT_EQ(Save()->GetSilver(), 110);
    EXPECT_EQ(cell->countText->text(), "\u00d72");
    // The copy is gone a frame after the release.
    EXPECT_FALSE(SellContent::copyImage);
}

// Each case spoils one part of the working drag: its direction, the lock, the drop point or the
// mode. Count and silver must stay at 3 and 100 throughout.
TEST_F(SellContentTest, DragsThatSellNothing) {
    const struct {
        const char* what;
        Vector2 leave;
        bool onKeeper;
        bool locked;
        bool selecting;
    } cases[] = {
        {"leaving sideways scrolls", {45.0f, 0.0f}, true, false, false},
        {"leaving downwards scrolls", {0.0f, -45.0f}, true, false, false},
        {"a locked flower stays", {0.0f, 45.0f}, true, true, false},
        {"dropped beside the keeper", {0.0f, 45.0f}, false, false, false},
        {"select mode picks instead", {0.0f, 45.0f}, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written in each case, also when false, so the lock of the third case does not carry over
        // to the fourth.
        Save()->SetLockFlower(flower->FlowerId(), flower->Color(), c.locked, false);
        OpenTab();
        if (c.selecting) sell->StartSelectMode();
        SellContent* cell = CellOf(flower);
        ASSERT_NE(cell, nullptr);
        // Keeps the keeper's x and changes only the height, so the miss is due to the drop point
        // alone.
        const Vector2 drop = c.onKeeper ? Keeper() : Vector2{Keeper().x, 20.0f};
        Drag(cell, c.leave, drop);
        EXPECT_EQ(Count(flower), 3);
        EXPECT_EQ(Save()->GetSilver(), 100);
        EXPECT_FALSE(SellContent::copyImage);
        // Takes the tab down completely, so the next OpenTab builds new cells that read the lock
        // afresh and are not in select mode.
        sell->Deactivate();
        sell.reset();
        engine::Object::Destroy(shop->window->transform()->GetChild(0)->gameObject());
        Frames(1);
    }
}

TEST_F(SellContentTest, ACopyDroppedWhileTheTabIsHiddenSellsNothing) {
    OpenTab();
    SellContent* cell = CellOf(flower);
    const Vector2 start = ScreenCenter(cell->gameObject());
    // Saved before the tab is hidden, because Deactivate empties the keeper's rectangle and its
    // center would then be another point.
    const Vector2 keeper = Keeper();
    pointers->Down(start);
    pointers->Move(start + Vector2{0.0f, 45.0f});
    // Without a copy in the air the release would sell nothing anyway, and the test would prove
    // nothing.
    ASSERT_TRUE(SellContent::copyImage);
    sell->Deactivate();
    pointers->Move(keeper);
    pointers->Up(keeper);
    Frames(3);
    EXPECT_EQ(Count(flower), 3);
}

// A new game, whose first tutorial has not ended.
class SellLessonTest : public SellContentTest {
protected:
    // Makes the inherited SetUp skip FinishTutorial, so the lesson's rule is still in force.
    bool FinishesTutorial() const override { return false; }
};

// The rule holds for exactly 40, so the neighbours 39 and 41 must both behave the other way round:
// a tap opens the detail and a drag sells nothing. At 40 one drag brings the purse to 50.
TEST_F(SellLessonTest, FortySilverAllowOnlyDragging) {
    const struct {
        int silver;
        bool dragSells;
        bool tapOpensDetail;
    } cases[] = {{40, true, false}, {41, false, true}, {39, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silver);
        Save()->SetSilver(c.silver, false);
        // Sets the count back to 3, since the case with 40 silver has sold one.
        Hold(flower, 3);
        OpenTab();
        SellContent* cell = CellOf(flower);
        ASSERT_NE(cell, nullptr);
        Tap(cell->gameObject());
        Frames(10);
        engine::GameObject* detail = PanelBuilder::NewestPanel();
        EXPECT_EQ(detail != nullptr, c.tapOpensDetail);
        // An open detail has to go before the drag, which needs the cell free to be pressed.
        if (detail) {
            PanelBuilder::CloseNewestPanel();
            Frames(10);
        }
        Drag(cell, {0.0f, 45.0f}, Keeper());
        EXPECT_EQ(Count(flower), c.dragSells ? 2 : 3);
        EXPECT_EQ(Save()->GetSilver(), c.dragSells ? c.silver + 10 : c.silver);
        sell->Deactivate();
        sell.reset();
        engine::Object::Destroy(shop->window->transform()->GetChild(0)->gameObject());
        Frames(1);
    }
}

TEST_F(SellContentTest, TheDetailsLockShowsOnTheCellAtOnce) {
    OpenTab();
    SellContent* cell = CellOf(flower);
    Tap(cell->gameObject());
    Frames(10);
    ASSERT_NE(PanelBuilder::NewestPanel(), nullptr);
    // Locks the flower in the save while the detail is open. The same cell must follow within one
    // frame, without the tab being opened again.
    Lock(flower);
    Frames(1);
    EXPECT_TRUE(cell->IsLocking());
}

}  // namespace
}  // namespace LocalApplication::sell_test
