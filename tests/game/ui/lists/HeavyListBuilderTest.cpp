/*
 * Exercises a list that serves many items with a small pool of cells. Show builds the pool, and
 * setting the content position makes the builder work out the first visible line and re-bind cells
 * to other keys. The cells' order under the content is the order of the items, so reading the keys
 * in sequence shows which stretch of the data is on view. SetData goes through the same pool,
 * growing, shrinking or re-binding it. Draw counts per cell tell a reused cell from a needlessly
 * redrawn one.
 */
#include "game/ui/lists/HeavyListBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "ListScene.h"
#include "engine/assets/TemplateRegistry.h"
#include "game/core/PrefabId.h"
#include "game/ui/lists/LayoutHelper.h"

namespace LocalApplication::list_test {
namespace {

class HeavyListBuilderTest : public ListScene {
protected:
    // Draw counts by cell, to tell which cells were re-bound.
    static std::map<NumberCell*, int> Draws(const engine::GameObject* view) {
        // Keyed by cell object, so counts taken before and after a scroll can be compared even
        // when the cells have changed order.
        std::map<NumberCell*, int> draws;
        for (NumberCell* cell : Cells(view)) draws[cell] = cell->draws;
        return draws;
    }
    // A larger y moves the content up and shows later items.
    static void ScrollTo(const engine::GameObject* view, float y) { Scroller(view)->SetContentPosition({0, y}); }
};

// 690 / 110 is about 6.3, so seven lines are made: enough to cover the view when the first line is
// partly scrolled out.
TEST_F(HeavyListBuilderTest, PoolHoldsTheLinesAViewCanShow) {
    // 600 units, cells of 100 and spacing 10: ceiling(690 / 110) lines.
    auto list = VerticalNumbers(500, {300, 600}, {100, 100}, 10);
    engine::GameObject* view = list->Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(list->innerCount, 7);
    EXPECT_EQ(Keys(view), Numbers(7));
    EXPECT_EQ(list->showingIndex, 0);
    // The content spans every item: 500 cells and 499 gaps.
    EXPECT_FLOAT_EQ(Rect(Scroller(view)->content())->rect().height, 500 * 100 + 499 * 10);
    EXPECT_TRUE(Scroller(view)->vertical());
    EXPECT_FALSE(Scroller(view)->horizontal());
    // Cells hang from the content's top-left corner, one step apart.
    EXPECT_VEC2_EQ(Rect(Cells(view)[2])->anchoredPosition(), Vector2(50, -(220 + 50)));
}

// Scrolling by 100 steps of 110 passes far more lines than the pool of seven holds. The cells must
// go straight to keys 100 to 106 with one draw apiece, not one for each line passed.
TEST_F(HeavyListBuilderTest, AJumpBeyondThePoolRebindsEachCellOnceInOrder) {
    auto list = VerticalNumbers(500, {300, 600}, {100, 100}, 10);
    engine::GameObject* view = list->Show();
    const auto before = Draws(view);
    ScrollTo(view, 110 * 100);
    EXPECT_EQ(list->showingIndex, 100);
    EXPECT_EQ(Keys(view), Numbers(7, 100));
    for (NumberCell* cell : Cells(view)) {
        EXPECT_EQ(cell->draws, before.at(cell) + 1) << "cell showing " << cell->key;
        // Position follows the key, not the place in the pool: key 100 lies at -(110 * 100 + 50),
        // the 50 being half a cell down to its centre.
        EXPECT_FLOAT_EQ(Rect(cell)->anchoredPosition().y, -(110.0f * static_cast<float>(cell->key) + 50));
    }
    // And back to the start, the same way.
    ScrollTo(view, 0);
    EXPECT_EQ(Keys(view), Numbers(7));
    EXPECT_EQ(list->showingIndex, 0);
}

TEST_F(HeavyListBuilderTest, SmallScrollsMoveOneCellFromEndToEnd) {
    auto list = VerticalNumbers(500, {300, 600}, {100, 100}, 10);
    engine::GameObject* view = list->Show();
    NumberCell* firstCell = Cells(view).front();
    ScrollTo(view, 100);  // the first cell still shows its lower spacing
    EXPECT_EQ(list->showingIndex, 0);
    // The first line gives way inside the spacing, between 104 and 106 of the range from 100 to
    // 110. Crossing that point takes the front cell object to the back, and scrolling back returns
    // the same object to the front.
    ScrollTo(view, 106);
    EXPECT_EQ(list->showingIndex, 1);
    EXPECT_EQ(Cells(view).back(), firstCell);
    EXPECT_EQ(Keys(view), Numbers(7, 1));
    ScrollTo(view, 104);
    EXPECT_EQ(Cells(view).front(), firstCell);
    EXPECT_EQ(Keys(view), Numbers(7));
}

// Up to the pool size of seven, each item has its own cell. An offset of 300 is more than two
// lines, yet the index stays 0 and no cell is re-bound.
TEST_F(HeavyListBuilderTest, FewItemsNeverMove) {
    for (int count : {0, 1, 5, 7}) {
        SCOPED_TRACE(count);
        auto list = VerticalNumbers(count, {300, 600}, {100, 100}, 10);
        engine::GameObject* view = list->Show();
        EXPECT_EQ(Keys(view), Numbers(count));
        const auto before = Draws(view);
        ScrollTo(view, 300);
        EXPECT_EQ(list->showingIndex, 0);
        EXPECT_EQ(Keys(view), Numbers(count));
        EXPECT_EQ(Draws(view), before);
    }
}

// The length is top + bottom - spacing, cut off at 0: 20 + 20 - 10 = 30, while 2 + 2 - 10 = -6
// becomes 0.
TEST_F(HeavyListBuilderTest, AnEmptyListIsAsLongAsItsPaddingLessOneSpacingButNeverNegative) {
    struct Case {
        int top, bottom;
        float spacing, length;
    };
    for (const Case& c : {Case{20, 20, 10, 30}, Case{2, 2, 10, 0}}) {
        auto list = VerticalNumbers(0, {300, 600}, {100, 100}, c.spacing);
        list->SetPadding(0, 0, c.top, c.bottom);
        engine::GameObject* view = list->Show();
        EXPECT_FLOAT_EQ(Rect(Scroller(view)->content())->rect().height, c.length);
    }
}

TEST_F(HeavyListBuilderTest, GridLinesAndTheLastShortLine) {
    auto list = VerticalNumbers(7, {300, 600}, {100, 100}, 10);
    list->SetConstraintCount(2);
    // The first number is the gap between columns, the second the one between lines, so a column
    // step is 120 and a line step 110.
    list->SetUiSpacing(20, 10);
    engine::GameObject* view = list->Show();
    EXPECT_EQ(Keys(view), Numbers(7));
    EXPECT_FLOAT_EQ(Rect(Scroller(view)->content())->rect().height, 4 * 100 + 3 * 10);
    EXPECT_FLOAT_EQ(Rect(Scroller(view)->content())->rect().width, 2 * 100 + 20);
    // The seventh item opens the fourth line, first column.
    EXPECT_VEC2_EQ(Rect(Cells(view)[6])->anchoredPosition(), Vector2(50, -(3 * 110 + 50)));
    EXPECT_VEC2_EQ(Rect(Cells(view)[5])->anchoredPosition(), Vector2(120 + 50, -(2 * 110 + 50)));
}

TEST_F(HeavyListBuilderTest, DegenerateCellsAndCountsMakeNoFault) {
    // A cell step of 0 makes no pool; scrolling does nothing.
    auto flat = VerticalNumbers(50, {300, 600}, {100, 0}, 0);
    engine::GameObject* flatView = flat->Show();
    EXPECT_EQ(flat->innerCount, 0);
    EXPECT_TRUE(Cells(flatView).empty());
    ScrollTo(flatView, 500);
    flat->SetData(Numbers(10));
    EXPECT_TRUE(Cells(flatView).empty());
    // A constraint count below 1 counts as 1.
    auto none = VerticalNumbers(50, {300, 600}, {100, 100}, 10);
    none->SetConstraintCount(0);
    engine::GameObject* noneView = none->Show();
    EXPECT_EQ(none->innerCount, 7);
    // Five steps of 110, so the single column shows keys 5 to 11.
    ScrollTo(noneView, 550);
    EXPECT_EQ(Keys(noneView), Numbers(7, 5));
}

TEST_F(HeavyListBuilderTest, SetDataShrinksAndGrowsThePool) {
    auto list = VerticalNumbers(500, {300, 600}, {100, 100}, 10);
    engine::GameObject* view = list->Show();
    list->SetData(Numbers(3, 40));
    EXPECT_EQ(Keys(view), (std::vector<int>{40, 41, 42}));
    // The keys are right at once, but the child count is read a frame later, when the four surplus
    // cells have left the content.
    Frame();
    EXPECT_EQ(Scroller(view)->content()->childCount(), 3);
    list->SetData(Numbers(20, 60));
    EXPECT_EQ(Keys(view), Numbers(7, 60));
}

TEST_F(HeavyListBuilderTest, TwoSetDataInOneFrameMakeTheCellsTheSecondNeeds) {
    auto list = VerticalNumbers(500, {300, 600}, {100, 100}, 10);
    engine::GameObject* view = list->Show();
    // The first call discards four of seven cells, which may still hang under the content when the
    // second call counts what it has. The second must make up the missing cells, ending with
    // exactly seven children.
    InFrame([&] {
        list->SetData(Numbers(3));
        list->SetData(Numbers(20, 100));
    });
    EXPECT_EQ(Keys(view), Numbers(7, 100));
    EXPECT_EQ(Scroller(view)->content()->childCount(), 7);
}

// The second vector is a new one with equal values, so the keys decide and not the container.
TEST_F(HeavyListBuilderTest, SameKeysRedrawOnlyWhenForced) {
    auto list = VerticalNumbers(500, {300, 600}, {100, 100}, 10);
    engine::GameObject* view = list->Show();
    const auto before = Draws(view);
    list->SetData(Numbers(500));
    EXPECT_EQ(Draws(view), before);
    list->SetData(Numbers(500), true);
    for (NumberCell* cell : Cells(view)) EXPECT_EQ(cell->draws, before.at(cell) + 1);
}

TEST_F(HeavyListBuilderTest, SharedDataIsKeptByReference) {
    // The test keeps a writable pointer to the vector the list reads. Item 8 lies outside the
    // first seven cells, so it is changed before a cell needs it; scrolling by 200 shows items 2
    // to 8 and must pick up the new value.
    auto keys = std::make_shared<std::vector<int>>(Numbers(30));
    auto list = std::make_shared<NumberList>(&NumberCellTemplate, std::shared_ptr<const std::vector<int>>(keys));
    list->SetSize(300, 600);
    list->SetUiSize(100, 100);
    engine::GameObject* view = list->Show();
    (*keys)[8] = 800;
    ScrollTo(view, 200);
    EXPECT_EQ(Keys(view).back(), 800);
}

TEST_F(HeavyListBuilderTest, SetDataOnAHiddenListRebindsAndOnAGoneViewOnlyStores) {
    engine::GameObject* tab = engine::GameObject::Create<engine::RectTransform>("Tab", UIBuilder::defaultParent());
    auto list = VerticalNumbers(50, {300, 600}, {100, 100}, 10);
    list->SetParent(tab);
    engine::GameObject* view = list->Show();
    // With an inactive ancestor the cells can still be re-bound; the keys are read while the tab
    // is hidden.
    tab->SetActive(false);
    list->SetData(Numbers(50, 1000));
    EXPECT_EQ(Keys(view), Numbers(7, 1000));

    // Once the view is destroyed the builder has no cells to bind, but it still takes the data and
    // reports the new count.
    engine::Object::Destroy(view);
    Frame();
    list->SetData(Numbers(4));
    EXPECT_EQ(list->dataCount(), 4);
}

TEST_F(HeavyListBuilderTest, AListHeldByTheCallerAloneStopsRecyclingWhenItGoes) {
    engine::GameObject* view = nullptr;
    {
        // A local object, not a shared pointer, so the builder ends with the block while its view
        // lives on.
        NumberList local(&NumberCellTemplate, Numbers(100));
        local.SetSize(300, 600);
        local.SetUiSize(100, 100);
        view = local.Show();
        ScrollTo(view, 250);
        EXPECT_EQ(Keys(view).front(), 2);
    }
    // The scroll view still moves, but nothing re-binds its cells: they keep the keys from the
    // offset of 250, starting at 2.
    ScrollTo(view, 2000);
    EXPECT_EQ(Keys(view).front(), 2);
    Frame();
}

// The first index may not exceed item count minus pool size, so that no cell points past the end.
// At 9200 the line would be 92, but 100 - 9 gives 91. Going down to 20 items shortens the content
// to 2000, pulls the offset back to 2000 - 800 = 1200 and limits the index to 20 - 9 = 11.
TEST_F(HeavyListBuilderTest, CheckIndexClampsWithTheViewsOwnRectangle) {
    // Sized by its template (600 x 800), with no size of the builder's own.
    auto list = std::make_shared<NumberList>(&NumberCellTemplate, Numbers(100));
    list->SetUiSize(100, 100);
    engine::GameObject* view = list->Show();
    EXPECT_EQ(list->innerCount, 9);
    ScrollTo(view, 10000 - 800);
    EXPECT_EQ(list->showingIndex, 91);
    list->SetData(Numbers(20));
    EXPECT_FLOAT_EQ(Scroller(view)->content()->anchoredPosition().y, 2000 - 800);
    EXPECT_EQ(list->showingIndex, 11);
    EXPECT_EQ(Keys(view), Numbers(9, 11));
}

// The direction is fixed once the view exists. With an empty template registered, Show returns
// null and the builder is left without a scroll controller.
TEST_F(HeavyListBuilderTest, SetHorizontalAfterShowIsIgnoredAndAMissingTemplateShowsNothing) {
    auto list = VerticalNumbers(10, {300, 600}, {100, 100}, 10);
    list->Show();
    list->SetHorizontal(true);
    EXPECT_FALSE(list->isHorizontal);

    engine::TemplateRegistry::Register(PrefabId::DefaultScrollView, {});
    auto orphan = VerticalNumbers(10, {300, 600}, {100, 100}, 10);
    EXPECT_EQ(orphan->Show(), nullptr);
    EXPECT_EQ(orphan->scrollController(), nullptr);
}

}  // namespace
}  // namespace LocalApplication::list_test
