/*
 * Checks the list builders that hold their entries as child builders, from the settings given
 * before Show() to edits made on a list already on screen. A test fills a vertical or grid list
 * with named boxes, shows it, then follows the returned view to its scroll controller and reads
 * the content's children, sizes and scrollbars there. The column's total height is read after a
 * drawn frame, while edits made after Show() are read back at once, with no frame between.
 */
#include "game/ui/lists/MutableListBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ListScene.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Image.h"
#include "game/core/PrefabId.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/lists/GridLayoutController.h"
#include "game/ui/lists/GridListBuilder.h"
#include "game/ui/lists/VerticalLayoutController.h"
#include "game/ui/lists/VerticalListBuilder.h"

namespace LocalApplication::list_test {
namespace {

// Boxes carry names so that a test can tell which entry stands at which child index after an
// insert, a replacement or a removal.
class MutableListBuilderTest : public ListScene {
protected:
    static std::shared_ptr<ImageBuilder> Box(const std::string& name, float h = 100) {
        auto b = std::make_shared<ImageBuilder>();
        b->SetName(name);
        b->SetSize(100, h);
        return b;
    }
    static std::string NameAt(const engine::GameObject* view, int index) {
        return Scroller(view)->content()->GetChild(index)->gameObject()->name();
    }
    // A grid of count boxes in a view width wide.
    static std::shared_ptr<GridListBuilder> Grid(int count, float width, bool fit) {
        // Three cells to a row. With boxes of 100 and a spacing of 10 a full row is 3 * 100 + 2 *
        // 10 = 320 wide, and seven boxes take three rows, again 320 high, more than the 200 of the
        // view.
        auto grid = std::make_shared<GridListBuilder>(3);
        grid->SetSize(width, 200);
        grid->SetUiSpacing(10);
        grid->JustFitSize(fit);
        for (int i = 0; i < count; ++i) grid->AppendBuilder(Box("b" + std::to_string(i)));
        return grid;
    }
};

// The halves are cut to whole units and the remainder is dropped: 15 gives 7 and 7, 9 gives 4 and
// 4, so the two sides together may be one unit less than the padding asked for.
TEST_F(MutableListBuilderTest, PaddingHalvesInWholeUnits) {
    VerticalListBuilder list;
    list.SetPadding(15, 9);
    EXPECT_EQ(*list.viewPadding, engine::RectOffset(7, 7, 4, 4));
}

TEST_F(MutableListBuilderTest, GridContentAndScrollDirections) {
    struct Case {
        int count;
        float width;
        bool fit;
        Vector2 content;
        float cellWidth;
        bool horizontal;
    };
    // The row of 320 overflows a view of 300, so that grid also scrolls sideways. With fitting on,
    // the cell width is worked back from the view: (320 - 20) / 3 = 100 and (350 - 20) / 3 = 110.
    // An empty grid keeps the width of its three columns, and its height is 0, not minus one
    // spacing.
    const Case cases[] = {
        {7, 300, false, {320, 320}, 100, true},
        {7, 320, true, {320, 320}, 100, false},
        {7, 350, true, {350, 320}, 110, false},
        {0, 350, false, {300 + 20, 0}, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " in " << c.width);
        auto grid = Grid(c.count, c.width, c.fit);
        engine::GameObject* view = grid->Show();
        ASSERT_NE(view, nullptr);
        ScrollController* sc = Scroller(view);
        EXPECT_VEC2_EQ(Rect(sc->content())->rect().size(), c.content);
        EXPECT_FLOAT_EQ(grid->uiSize.x, c.cellWidth);
        EXPECT_EQ(sc->horizontal(), c.horizontal);
        EXPECT_TRUE(sc->vertical());
        // The width the builder keeps and the one the layout controller places cells by must
        // agree, or cells would stand apart from the size worked out for the content.
        EXPECT_EQ(sc->content()->gameObject()->GetComponent<GridLayoutController>()->cellSize.x, c.cellWidth);
    }
}

// The height is rows * (cell + spacing) - spacing + padding. With no rows the lone spacing still
// comes off: 0 - 10 + 20 + 30 = 40.
TEST_F(MutableListBuilderTest, EmptyGridIsItsPaddingLessOneSpacing) {
    auto grid = Grid(0, 300, false);
    grid->SetPadding(0, 0, 20, 30);
    engine::GameObject* view = grid->Show();
    EXPECT_FLOAT_EQ(Rect(Scroller(view)->content())->rect().height, 50 - 10);
}

// A null entry counts as created but adds no child, so three entries give two children and "c"
// stands at child index 1. Entry indexes and child indexes therefore part after a null.
TEST_F(MutableListBuilderTest, EntriesAreMadeInOrderAndLaidOutByTheColumn) {
    VerticalListBuilder list;
    list.SetSize(300, 400);
    list.SetUiSpacing(0, 10);
    list.SetPadding(0, 0, 5, 5);
    list.AppendBuilder(Box("a"));
    list.AppendBuilder(nullptr);
    list.AppendBuilder(Box("c", 50));
    engine::GameObject* view = list.Show();
    EXPECT_EQ(list.created, 3);
    ASSERT_EQ(Scroller(view)->content()->childCount(), 2);
    EXPECT_EQ(NameAt(view, 1), "c");
    EXPECT_FALSE(Scroller(view)->horizontal());
    ASSERT_NE(Scroller(view)->content()->gameObject()->GetComponent<VerticalLayoutController>(), nullptr);
    // The column sets the content's height when it lays out, so a frame has to pass before the
    // height is read.
    Frame();
    EXPECT_FLOAT_EQ(Rect(Scroller(view)->content())->rect().height, 5 + 100 + 10 + 50 + 5);
    // The scrollbars: the vertical one shown, 35 wide; the other hidden.
    EXPECT_TRUE(Scroller(view)->verticalScrollbar()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Rect(Scroller(view)->verticalScrollbar())->rect().width, UIListBuilder::barSize);
    EXPECT_FALSE(Scroller(view)->horizontalScrollbar()->gameObject()->activeSelf());
}

// No frame is drawn between an edit and its checks, so each edit must build, order and lay out the
// children before it returns.
TEST_F(MutableListBuilderTest, EntriesChangedAfterShowAreShownAndLaidOutAtOnce) {
    VerticalListBuilder list;
    list.SetSize(300, 400);
    for (const char* name : {"a", "b", "c"}) list.AppendBuilder(Box(name));
    engine::GameObject* view = list.Show();
    Frame();
    list.InsertBuilder(1, Box("inserted", 40));
    EXPECT_EQ(list.created, 4);
    EXPECT_EQ(NameAt(view, 1), "inserted");
    EXPECT_TRUE(Scroller(view)->content()->GetChild(1)->gameObject()->activeSelf());
    // Positions are of centres, downwards from the top: "b" now lies under 100 + 40 units of
    // boxes, and its own centre is 50 further down, at -190.
    EXPECT_FLOAT_EQ(Rect(Scroller(view)->content()->GetChild(2)->gameObject())->anchoredPosition().y, -140 - 50);

    list.SetBuilder(0, Box("replaced"));
    EXPECT_EQ(NameAt(view, 0), "replaced");
    // Still four children: the replaced object must have left the content by now, or it would
    // shift the indexes of the entries after it.
    EXPECT_EQ(Scroller(view)->content()->childCount(), 4);

    EXPECT_TRUE(list.RemoveBuilder(1));
    EXPECT_EQ(list.created, 3);
    EXPECT_EQ(NameAt(view, 1), "b");
    // With the 40 high box gone only the first 100 lie above "b", so its centre is back at -(100 +
    // 50).
    EXPECT_FLOAT_EQ(Rect(Scroller(view)->content()->GetChild(1)->gameObject())->anchoredPosition().y, -150);

    list.AppendButton("tap", [] {});
    EXPECT_EQ(list.created, 4);
    EXPECT_NE(Scroller(view)->content()->GetChild(3)->gameObject()->GetComponent<PressButton>(), nullptr);

    // Outside the list: ignored.
    list.SetBuilder(9, Box("nowhere"));
    // Removal reports whether an entry was found. It takes an index or the builder itself, and a
    // builder that was not added to this list counts as not found.
    EXPECT_FALSE(list.RemoveBuilder(-1));
    EXPECT_FALSE(list.RemoveBuilder(Box("stranger")));
    EXPECT_EQ(list.GetBuilderCount(), 4);
    EXPECT_EQ(Scroller(view)->content()->childCount(), 4);
    // Reading an entry is stricter than changing one: index 4 is one past the last of the four
    // entries, and it throws.
    EXPECT_THROW(list.GetBuilder(4), std::out_of_range);
}

// The endless setting wins over the request to show the bars. The search includes inactive
// objects, so the bars must be gone from the view and not just hidden.
TEST_F(MutableListBuilderTest, EndlessListsHaveNoScrollbarsEvenWhenAskedFor) {
    VerticalListBuilder list;
    list.ScrollBarHide(false);
    list.InfinityScroll(true);
    list.AppendBuilder(Box("a"));
    engine::GameObject* view = list.Show();
    Frame();
    EXPECT_EQ(Scroller(view)->verticalScrollbar(), nullptr);
    EXPECT_EQ(Scroller(view)->horizontalScrollbar(), nullptr);
    EXPECT_EQ(view->GetComponentsInChildren<engine::Scrollbar>(true).size(), 0u);
}

TEST_F(MutableListBuilderTest, ListSettingsReachTheView) {
    VerticalListBuilder list;
    list.SetSize(300, 400);
    list.SetBgImage("window_common");
    list.SetColor(1, 0, 0, 1);
    list.SetAlpha(0.5f);
    list.DontDragMove(true);
    list.SetEventTrigger(true);
    list.ScrollSnap(true);
    list.JustFitWidth(true);
    list.SetPadding(10, 20, 0, 0);
    list.SetScrollerRect(5, -5, 200, 300);
    engine::GameObject* view = list.Show();
    auto* image = view->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type(), engine::Image::Type::Sliced);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_NE(view->GetComponent<engine::EventTrigger>(), nullptr);
    ScrollController* sc = Scroller(view);
    EXPECT_TRUE(sc->isSnap);
    // DontDragMove works by taking the scroll area's graphic out of the raycast, so a pointer over
    // it finds no target there to start a drag.
    EXPECT_FALSE(sc->gameObject()->GetComponent<engine::Graphic>()->raycastTarget());
    EXPECT_VEC2_EQ(Rect(sc)->rect().size(), Vector2(200, 300));
    EXPECT_VEC2_EQ(Rect(sc)->anchoredPosition(), Vector2(5, -5));
    // Just fit: the content as wide as the scroll area inside the padding.
    EXPECT_FLOAT_EQ(Rect(sc->content())->rect().width, 200 - 30);

    // A frame is drawn before the look at the view, which must then carry no background image
    // component.
    VerticalListBuilder bare;
    bare.DisableBg(true);
    engine::GameObject* bareView = bare.Show();
    Frame();
    EXPECT_EQ(bareView->GetComponent<engine::Image>(), nullptr);
}

// The direction is fixed once the list is shown: a later SetHorizontal leaves the flag as it was.
// The grid has to be shown before the empty template is registered, because without a scroll view
// template Show() gives null.
TEST_F(MutableListBuilderTest, SetHorizontalAfterShowAndAMissingTemplate) {
    auto grid = Grid(2, 300, false);
    grid->Show();
    grid->SetHorizontal(true);
    EXPECT_FALSE(grid->isHorizontal);

    engine::TemplateRegistry::Register(PrefabId::DefaultScrollView, {});
    VerticalListBuilder orphan;
    orphan.AppendBuilder(Box("a"));
    EXPECT_EQ(orphan.Show(), nullptr);
}

}  // namespace
}  // namespace LocalApplication::list_test
