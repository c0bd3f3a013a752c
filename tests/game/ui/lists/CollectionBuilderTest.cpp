/*
 * Shows paged collections of number cells in a live scroll view and checks which pages and items
 * exist, which are visible and where the content comes to rest. A test sets up the builder first,
 * calls Show, then reaches the cells through the scroll view's content, whose children are pages
 * and whose grandchildren are items. Movement comes from setting the content position, tapping an
 * arrow or ending a drag; a tap or a drag needs frames to run before its snap is over. Pages are
 * 600 wide in most tests, so page n rests at x = -600 * (n - 1). Page numbers from page() start at
 * 1, while showingIndex, start pages and PageOf start at 0.
 */
#include "game/ui/lists/CollectionBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListScene.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundId.h"
#include "game/ui/builders/PressButton.h"

namespace LocalApplication::list_test {
namespace {

using NumberPages = CollectionBuilder<NumberCell, int>;

// Gives the collection a string key type, so that a page can be looked up by name. Drawing is left
// empty because the test using it checks lookups and shows nothing.
class NameCell : public ContentChanger<std::string> {
protected:
    void ChangeContent() override {}
};

class CollectionBuilderTest : public ListScene {
protected:
    // Horizontal pages of 600 x 400 filling a view of that size.
    static std::shared_ptr<NumberPages> Pages(int items, int perPage, int columns, int arrows = 0) {
        // The arrows argument goes straight to the builder: with 0 the tests find two arrow
        // buttons, with -1 none.
        auto pages = std::make_shared<NumberPages>(&NumberCellTemplate, arrows, Numbers(items));
        pages->SetHorizontal(true);
        pages->SetSize(600, 400);
        pages->SetUiSize(600, 400);
        pages->SetOnePageCount(perPage);
        pages->SetConstraintCount(columns);
        return pages;
    }
    // k counts the content's children, not page numbers: once the view has scrolled to the third
    // page, child 0 is that page.
    static engine::Transform* PageObject(const engine::GameObject* view, int k) {
        return Scroller(view)->content()->GetChild(k);
    }
    // i counts places within the page, hidden placeholders included, so it matches an item's index
    // on that page.
    static NumberCell* Item(const engine::GameObject* view, int page, int i) {
        return PageObject(view, page)->GetChild(i)->gameObject()->GetComponent<NumberCell>();
    }
    // The arrows on the scroll object: next ("right") then previous.
    static std::vector<PressButton*> Arrows(const engine::GameObject* view) {
        return Scroller(view)->gameObject()->GetComponentsInChildren<PressButton>(true);
    }
    float ContentX(const engine::GameObject* view) const { return Scroller(view)->content()->anchoredPosition().x; }
    void UntilSnapped(const engine::GameObject* view) {
        // The first frame runs whatever the flag says, so a snap that has yet to raise it is not
        // mistaken for a finished one. The limit of 40 turns a snap that does not end into a
        // failed expectation instead of a hang.
        for (int i = 0; i < 40 && (i == 0 || Scroller(view)->IsSnapMoving); ++i) Frame();
    }
};

TEST_F(CollectionBuilderTest, PagesHoldTheirItemsAndHiddenPlaceholders) {
    auto pages = Pages(10, 4, 2);
    engine::GameObject* view = pages->Show();
    ASSERT_NE(view, nullptr);
    // dataCount counts pages, not items: 10 items at 4 a page need 3 pages, the last one holding
    // 2.
    EXPECT_EQ(pages->dataCount(), 3);
    // Two page objects serve the three pages: one fills the view and the second covers the part
    // uncovered while scrolling.
    EXPECT_EQ(pages->innerCount, 2);
    EXPECT_EQ(pages->page(), 1);
    ScrollController* sc = Scroller(view);
    EXPECT_TRUE(sc->isSnap);
    EXPECT_TRUE(sc->isInfinity);
    // The third page: items 8 and 9, then two placeholders.
    sc->SetContentPosition({-1200, 0});
    // The offset of -1200 is two pages of 600, hence index 2 and page number 3.
    EXPECT_EQ(pages->showingIndex, 2);
    EXPECT_EQ(pages->page(), 3);
    engine::Transform* third = PageObject(view, 0);
    // The page keeps four children even with two items left, so its objects can be bound to a full
    // page later.
    ASSERT_EQ(third->childCount(), 4);
    EXPECT_EQ(Item(view, 0, 0)->key, 8);
    EXPECT_EQ(Item(view, 0, 1)->key, 9);
    EXPECT_TRUE(third->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(third->GetChild(2)->gameObject()->activeSelf());
    EXPECT_FALSE(third->GetChild(3)->gameObject()->activeSelf());
    // The page past the last one is hidden in a collection that does not wrap.
    EXPECT_FALSE(PageObject(view, 1)->gameObject()->activeSelf());
}

// The item's width is the page width over the columns, and its height the page height over perPage
// / columns in whole numbers, with at least one row. Nine in 3 columns give 3 rows of 310 / 3.
// Five in 2 columns give 2 rows of 200, not 3. One in 3 columns would give 0 rows, counts as 1 and
// stays 100 wide.
TEST_F(CollectionBuilderTest, ItemSizeFromThePage) {
    struct Case {
        int perPage, columns;
        Vector2 page, item;
    };
    for (const Case& c : {Case{9, 3, {360, 310}, {120, 310.0f / 3}}, Case{5, 2, {600, 400}, {300, 200}},
                          Case{1, 3, {300, 100}, {100, 100}}}) {
        SCOPED_TRACE(c.perPage);
        auto pages = std::make_shared<NumberPages>(&NumberCellTemplate, Numbers(c.perPage));
        pages->SetHorizontal(true);
        pages->SetSize(c.page);
        pages->SetUiSize(c.page);
        pages->SetOnePageCount(c.perPage);
        pages->SetConstraintCount(c.columns);
        engine::GameObject* view = pages->Show();
        EXPECT_VEC2_EQ(pages->innerSize, c.item);
        // The first check covers the computed size, this one the size the cell really got from the
        // layout.
        EXPECT_VEC2_EQ(Rect(Item(view, 0, 0))->rect().size(), c.item);
    }
}

// Five items in 2 columns are sized for 5 / 2 = 2 rows, so items are 300 x 200 and the fifth
// starts a third row, 200 below the second and outside the 400 high page.
TEST_F(CollectionBuilderTest, TheGridArrangesAPageOnceAndTheFifthItemGoesBelow) {
    auto pages = Pages(5, 5, 2);
    engine::GameObject* view = nullptr;
    // Shown during a frame, as game code shows it: the frame's layout pass
    // comes before the grid is switched off.
    InFrame([&] { view = pages->Show(); });
    // Named after the row: item 2 opens the second row and item 4 the third. y falls going down,
    // so the difference is positive.
    const float second = Rect(Item(view, 0, 2))->anchoredPosition().y;
    const float fifth = Rect(Item(view, 0, 4))->anchoredPosition().y;
    EXPECT_FLOAT_EQ(second - fifth, 200);
    EXPECT_FLOAT_EQ(Rect(Item(view, 0, 1))->anchoredPosition().x - Rect(Item(view, 0, 0))->anchoredPosition().x, 300);
    Frame();
    EXPECT_FALSE(PageObject(view, 0)->gameObject()->GetComponent<engine::LayoutGroup>()->enabled());
}

// The start index is clamped to the five pages: 2 opens page 3, 7 becomes 4 and opens page 5, and
// -3 becomes 0 and opens page 1.
TEST_F(CollectionBuilderTest, AStartPageOpensAfterTheContentWasHiddenForAFrame) {
    struct Case {
        int start;
        int page;
    };
    for (const Case& c : {Case{2, 3}, Case{7, 5}, Case{-3, 1}}) {
        SCOPED_TRACE(c.start);
        auto pages = Pages(5, 1, 1);
        engine::GameObject* view = pages->Show(c.start);
        engine::GameObject* content = Scroller(view)->content()->gameObject();
        // A start on another page hides the content until the jump is done, which takes one frame
        // more than opening on the first page.
        if (c.page != 1) {
            EXPECT_FALSE(content->activeSelf());
            Frame();
        }
        Frame();
        EXPECT_TRUE(content->activeSelf());
        EXPECT_FLOAT_EQ(ContentX(view), -600.0f * static_cast<float>(c.page - 1));
        EXPECT_EQ(pages->page(), c.page);
        // With one item a page, the first visible page's key equals its zero-based index.
        EXPECT_EQ(Item(view, 0, 0)->key, c.page - 1);
    }
}

// The page is the item's index divided by the page size, rounded down: n6 gives 6 / 4 = 1 and n9
// gives 9 / 4 = 2. An unknown key gives 0, which a caller can't tell from a key on the first page.
// The lookup works on the data alone, before any Show.
TEST_F(CollectionBuilderTest, AStartKeyOpensThePageHoldingIt) {
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back("n" + std::to_string(i));
    auto pages = std::make_shared<CollectionBuilder<NameCell, std::string>>(&NumberCellTemplate, names);
    pages->SetOnePageCount(4);
    EXPECT_EQ(pages->PageOf("n6"), 1);
    EXPECT_EQ(pages->PageOf("n9"), 2);
    EXPECT_EQ(pages->PageOf("absent"), 0);
}

TEST_F(CollectionBuilderTest, EmptyAndSinglePageCollections) {
    auto none = Pages(0, 4, 2);
    none->SetInfinity(true);
    engine::GameObject* noneView = none->Show();
    EXPECT_EQ(none->dataCount(), 0);
    // With no pages at all the page number is still 1, so callers must use dataCount to detect an
    // empty collection.
    EXPECT_EQ(none->page(), 1);
    EXPECT_EQ(Scroller(noneView)->content()->childCount(), 0);
    for (PressButton* arrow : Arrows(noneView)) EXPECT_FALSE(arrow->interactable());

    auto one = Pages(3, 4, 2);
    // Wrapping is switched on to show that it does not enable the arrows when there is no second
    // page to go to.
    one->SetInfinity(true);
    engine::GameObject* oneView = one->Show();
    ASSERT_EQ(Arrows(oneView).size(), 2u);
    for (PressButton* arrow : Arrows(oneView)) EXPECT_FALSE(arrow->interactable());
    // A flick snaps back to the same page.
    ScrollController* sc = Scroller(oneView);
    engine::PointerEventData e(pointers->system());
    // The drag handlers are called directly; the content is moved by 100 of 600 between them, and
    // the release starts the snap.
    sc->OnBeginDrag(e);
    sc->SetContentPosition({-100, 0});
    sc->OnEndDrag(e);
    UntilSnapped(oneView);
    EXPECT_NEAR(ContentX(oneView), 0, 1e-3f);
    EXPECT_EQ(Item(oneView, 0, 0)->key, 0);
}

// Over three pages the arrows go from next alone, to both, to previous alone. Each tap moves the
// content by one page width, and the snap must end before the next tap, because presses during a
// snap are dropped.
TEST_F(CollectionBuilderTest, ArrowsOfACollectionThatDoesNotWrapFollowTheCentrePage) {
    auto pages = Pages(3, 1, 1);
    engine::GameObject* view = pages->Show();
    std::vector<PressButton*> arrows = Arrows(view);
    ASSERT_EQ(arrows.size(), 2u);
    PressButton* next = arrows[0];
    PressButton* previous = arrows[1];
    EXPECT_EQ(next->gameObject()->GetComponent<engine::Image>()->sprite()->name(), "right");
    EXPECT_TRUE(next->interactable());
    EXPECT_FALSE(previous->interactable());

    Tap(next->gameObject());
    UntilSnapped(view);
    EXPECT_FLOAT_EQ(ContentX(view), -600);
    EXPECT_TRUE(Playing(SoundId::se02_page) != nullptr);
    EXPECT_TRUE(next->interactable());
    EXPECT_TRUE(previous->interactable());

    Tap(next->gameObject());
    UntilSnapped(view);
    EXPECT_FLOAT_EQ(ContentX(view), -1200);
    Frame();
    EXPECT_FALSE(next->interactable());
    EXPECT_TRUE(previous->interactable());

    Tap(previous->gameObject());
    UntilSnapped(view);
    EXPECT_FLOAT_EQ(ContentX(view), -600);
}

TEST_F(CollectionBuilderTest, PressesDuringASnapAreIgnoredAndEndlessPagesWrap) {
    auto pages = Pages(3, 1, 1);
    pages->SetInfinity(true);
    engine::GameObject* view = pages->Show();
    PressButton* next = Arrows(view)[0];
    PressButton* previous = Arrows(view)[1];
    // On the first page previous is usable here, unlike in a collection that stops at its ends.
    EXPECT_TRUE(previous->interactable());
    EXPECT_EQ(Scroller(view)->horizontalScrollbar(), nullptr);
    // Two taps, the second while the first snap runs: one page.
    pointers->Tap(ScreenCenter(next->gameObject()));
    pointers->Tap(ScreenCenter(next->gameObject()));
    UntilSnapped(view);
    EXPECT_FLOAT_EQ(ContentX(view), -600);
    // Back twice: past the first page to the last.
    Tap(previous->gameObject());
    UntilSnapped(view);
    Tap(previous->gameObject());
    UntilSnapped(view);
    // The content position is not wrapped: from -600 two steps back lead through 0 to +600. The
    // page number and the bound items do wrap, giving page 3 and key 2.
    EXPECT_FLOAT_EQ(ContentX(view), 600);
    EXPECT_EQ(pages->page(), 3);
    EXPECT_EQ(Item(view, 0, 0)->key, 2);
}

// New data holding equal keys leaves the items as drawn, although the vector is another one; the
// force flag overrides that. Numbers(5, 100) gives 100 to 104, so place 1 gets 101 and the
// collection shrinks to two pages.
TEST_F(CollectionBuilderTest, ItemsReboundWithTheSameKeysAreNotRedrawn) {
    auto pages = Pages(10, 4, 2);
    engine::GameObject* view = pages->Show();
    const int before = Item(view, 0, 1)->draws;
    pages->SetData(Numbers(10));
    EXPECT_EQ(Item(view, 0, 1)->draws, before);
    pages->SetData(Numbers(10), true);
    EXPECT_EQ(Item(view, 0, 1)->draws, before + 1);
    pages->SetData(Numbers(5, 100));
    EXPECT_EQ(Item(view, 0, 1)->key, 101);
    EXPECT_EQ(pages->dataCount(), 2);
}

TEST_F(CollectionBuilderTest, APageHiddenPastTheEndShowsAgainWithMoreData) {
    auto pages = Pages(3, 1, 1, -1);
    engine::GameObject* view = pages->Show();
    // At the third of three pages the second page object stands past the end and is hidden. With
    // five items it becomes the fourth page, key 3, and has to be switched on again without any
    // scrolling.
    Scroller(view)->SetContentPosition({-1200, 0});
    ASSERT_FALSE(PageObject(view, 1)->gameObject()->activeSelf());
    pages->SetData(Numbers(5));
    EXPECT_TRUE(PageObject(view, 1)->gameObject()->activeSelf());
    EXPECT_EQ(Item(view, 1, 0)->key, 3);
    EXPECT_TRUE(Arrows(view).empty());
}

TEST_F(CollectionBuilderTest, AMissingTemplateMakesNoArrows) {
    // An empty registration leaves Show with no scroll view to build from. The search covers the
    // whole scene, since arrows made before the failure would be left there without an owner.
    engine::TemplateRegistry::Register(PrefabId::DefaultScrollView, {});
    auto pages = Pages(10, 4, 2);
    EXPECT_EQ(pages->Show(), nullptr);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<PressButton>(true).empty());
}

}  // namespace
}  // namespace LocalApplication::list_test
