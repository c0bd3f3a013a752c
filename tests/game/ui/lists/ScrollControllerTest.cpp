/*
 * Checks how the scroll controller brings a page to rest in the view and how endless lists wrap.
 * GetSnapMovePos() picks a target cell, keeps the place in snapPos and raises IsSnapMoving; the
 * frames that follow glide the content there and sound the page effect on arrival. A drag or a
 * held scrollbar stops the glide, and letting go chooses a target anew. A second fixture puts an
 * endless row under a layout controller that it switches off after the first layout, then moves
 * the content by hand and watches the children change ends.
 */
#include "game/ui/lists/ScrollController.h"

#include <gtest/gtest.h>

#include <memory>

#include "ListScene.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/SoundId.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/lists/HorizontalLayoutController.h"
#include "game/ui/lists/HorizontalListBuilder.h"
#include "game/ui/lists/LayoutHelper.h"
#include "game/ui/lists/ScrollbarChecker.h"

namespace LocalApplication::list_test {
namespace {

// Ten pages of 600 x 400 in a view of that size, snapping.
class ScrollControllerTest : public ListScene {
protected:
    // A page is as wide as the view and there is no spacing, so page n is centred when the content
    // stands at -600 * n. The tests below give their positions in these steps.
    void SetUp() override {
        ListScene::SetUp();
        list = std::make_shared<NumberList>(&NumberCellTemplate, Numbers(10));
        list->SetHorizontal(true);
        list->SetSize(600, 400);
        list->SetUiSize(600, 400);
        list->ScrollSnap(true);
        view = list->Show();
        sc = Scroller(view);
        content = sc->content();
    }
    engine::PointerEventData Event() const { return engine::PointerEventData(pointers->system()); }
    // Moves the content between the two drag calls without a pointer or a frame. What the tests
    // read afterwards is thus the choice made at the end of the drag, before any glide has begun.
    void Drag(float by) {
        engine::PointerEventData e = Event();
        sc->OnBeginDrag(e);
        sc->SetContentPosition(content->anchoredPosition() + Vector2(by, 0));
        sc->OnEndDrag(e);
    }
    static bool PageSound() { return Playing(SoundId::se02_page) != nullptr; }

    std::shared_ptr<NumberList> list;
    engine::GameObject* view = nullptr;
    ScrollController* sc = nullptr;
    engine::RectTransform* content = nullptr;
};

// A flick counts when it is longer than 8 % of the view and shorter than half of it. In a view of
// 100 that is between 8 and 50, with both bounds left out.
TEST_F(ScrollControllerTest, ShortFlickWindowExcludesBothBounds) {
    struct Case {
        float abs;
        bool next;
    };
    for (const Case& c : {Case{8, false}, Case{8.1f, true}, Case{30, true}, Case{49.9f, true}, Case{50, false},
                          Case{0, false}, Case{70, false}}) {
        EXPECT_EQ(ScrollController::IsNextPage(c.abs, 100), c.next) << c.abs;
    }
    // The same bounds in the fixture's view: 8 % of 600 is 48 and half is 300.
    EXPECT_FALSE(ScrollController::IsNextPage(48, 600));
    EXPECT_FALSE(ScrollController::IsNextPage(300, 600));
}

TEST_F(ScrollControllerTest, DragEndTargetsTheNextPageOnlyForAShortFlick) {
    struct Case {
        float move;
        float target;
    };
    // From page 1 (content at -600); 8 % of the view is 48, half is 300.
    for (const Case& c : {Case{-48, -600}, Case{-48.6f, -1200}, Case{48, -600}, Case{48.6f, 0}, Case{299.9f, 0},
                          Case{300, -600}}) {
        SCOPED_TRACE(c.move);
        // Each case has to start from page 1 again, since the drag before it left the content
        // between pages.
        sc->SetContentPosition({-600, 0});
        Drag(c.move);
        EXPECT_FLOAT_EQ(sc->snapPos.x, c.target);
        EXPECT_TRUE(sc->IsSnapMoving);
        EXPECT_FALSE(sc->isDrag);
        // The speed left from the drag must be cleared, or the content would coast while the snap
        // also moves it.
        EXPECT_EQ(sc->velocity(), Vector2::zero());
    }
}

// From -250 page 0 is nearer (250 away against 350). Three steps of 70 reach -40, and the fourth,
// with less than a full step left, lands on 0 exactly instead of passing it.
TEST_F(ScrollControllerTest, SnapGlidesSeventyUnitsAFrameAndSoundsOnceOnArrival) {
    sc->SetContentPosition({-250, 0});
    sc->GetSnapMovePos();
    ASSERT_TRUE(sc->IsSnapMoving);
    for (float expected : {-180.0f, -110.0f, -40.0f}) {
        Frame();
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, expected);
        EXPECT_FALSE(PageSound());
    }
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    EXPECT_FALSE(sc->IsSnapMoving);
    EXPECT_TRUE(PageSound());
    // The sound of the arrival is cleared first, so a second one in the idle frames would be
    // noticed.
    Silence();
    pointers->Idle(3);
    EXPECT_FALSE(PageSound());
}

// Page 1 is already centred. Starting a snap of no length would count as an arrival and play the
// page sound with nothing moved.
TEST_F(ScrollControllerTest, ATargetAlreadyReachedStartsNoSnap) {
    sc->SetContentPosition({-600, 0});
    sc->GetSnapMovePos();
    EXPECT_FALSE(sc->IsSnapMoving);
    Frame();
    EXPECT_FALSE(PageSound());
}

// One frame has taken the content from -250 to -180. It must stay there in the idle frames, since
// a snap still running would pull it away from under the finger.
TEST_F(ScrollControllerTest, BeginningADragStopsASnapWhereItIs) {
    sc->SetContentPosition({-250, 0});
    sc->GetSnapMovePos();
    Frame();
    engine::PointerEventData e = Event();
    sc->OnBeginDrag(e);
    EXPECT_FALSE(sc->IsSnapMoving);
    EXPECT_TRUE(sc->isDrag);
    pointers->Idle(2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -180);
}

TEST_F(ScrollControllerTest, ScrollbarPressHoldsTheViewAndReleaseSnaps) {
    auto* bar = dynamic_cast<ScrollbarChecker*>(sc->horizontalScrollbar());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->gameObject()->activeInHierarchy());
    sc->SetContentPosition({-250, 0});
    sc->GetSnapMovePos();
    Frame();
    const Vector2 at = ScreenCenter(bar->gameObject());
    pointers->Down(at);
    EXPECT_TRUE(bar->IsDrag);
    EXPECT_FALSE(sc->IsSnapMoving);
    EXPECT_TRUE(sc->scrollbarDrag);
    // Read after the press, so a jump caused by the press itself does not matter; only movement
    // while the bar is held would fail the check.
    const float held = content->anchoredPosition().x;
    pointers->Idle(2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, held);
    pointers->Up(at);
    EXPECT_FALSE(bar->IsDrag);
    // The nearest page is at most 300 units away, five steps of 70, so 30 frames are ample and the
    // loop still ends if no sound comes.
    for (int i = 0; i < 30 && !PageSound(); ++i) Frame();
    EXPECT_TRUE(PageSound());
    EXPECT_FALSE(sc->IsSnapMoving);
    const float x = content->anchoredPosition().x;
    // The press may have moved the content, so the test does not name a page: it only asks that
    // the position is a whole number of pages.
    EXPECT_NEAR(x / 600.0f, std::round(x / 600.0f), 1e-4f) << "a page centred";
}

// The flag is set by hand, with a frame after each change so that the controller sees the bar
// first held and then let go. With snapping off, the release must clear scrollbarDrag and choose
// no target.
TEST_F(ScrollControllerTest, ReleasingAScrollbarWithoutSnappingStartsNothing) {
    sc->isSnap = false;
    auto* bar = dynamic_cast<ScrollbarChecker*>(sc->horizontalScrollbar());
    bar->IsDrag = true;
    Frame();
    bar->IsDrag = false;
    Frame();
    EXPECT_FALSE(sc->scrollbarDrag);
    EXPECT_FALSE(sc->IsSnapMoving);
}

// A horizontal bar that is a ScrollbarChecker decides alone, held or not. The vertical checker is
// asked only when the horizontal bar is absent or of the plain engine type, which cannot tell
// whether it is held.
TEST_F(ScrollControllerTest, WhichScrollbarSpeaksForTheView) {
    auto* checker = dynamic_cast<ScrollbarChecker*>(sc->horizontalScrollbar());
    auto* vertical = dynamic_cast<ScrollbarChecker*>(sc->verticalScrollbar());
    ASSERT_NE(vertical, nullptr);
    engine::GameObject* plainObject = engine::GameObject::Create<engine::RectTransform>("Plain", sc->transform());
    auto* plain = plainObject->AddComponent<engine::Scrollbar>();
    struct Case {
        engine::Scrollbar* horizontalBar;
        bool horizontalHeld, verticalHeld, dragged;
    };
    const Case cases[] = {
        {checker, false, true, false},  // a horizontal checker not held hides a held vertical one
        {checker, true, false, true},
        {plain, false, true, true},     // a plain horizontal bar lets the vertical one count
        {nullptr, false, true, true},
        {plain, false, false, false},
    };
    for (const Case& c : cases) {
        sc->SetHorizontalScrollbar(c.horizontalBar);
        checker->IsDrag = c.horizontalHeld;
        vertical->IsDrag = c.verticalHeld;
        Frame();
        EXPECT_EQ(sc->scrollbarDrag, c.dragged);
        // Both bars are let go and a frame is drawn, so that the next case does not start with a
        // drag left over from this one.
        checker->IsDrag = vertical->IsDrag = false;
        Frame();
    }
}

// A cell can be centred only if its centre lies at least half the view, 300, from both ends of the
// content. Here the content is 400 wide with centres at 100 and 300: the first is too near the
// left end, the second only 100 from the right. GetNearRect() then gives no value, and the snap
// must not start.
TEST_F(ScrollControllerTest, NoCandidateMeansNoSnap) {
    // Two narrow cells in a wide view: neither can be brought to the centre.
    auto narrow = std::make_shared<NumberList>(&NumberCellTemplate, Numbers(2));
    narrow->SetHorizontal(true);
    narrow->SetSize(600, 400);
    narrow->SetUiSize(200, 400);
    narrow->ScrollSnap(true);
    ScrollController* narrowScroller = Scroller(narrow->Show());
    EXPECT_FALSE(narrowScroller->GetNearRect({100, -200}).has_value());
    narrowScroller->GetSnapMovePos();
    EXPECT_FALSE(narrowScroller->IsSnapMoving);
    pointers->Idle(3);
    EXPECT_FALSE(PageSound());
}

TEST_F(ScrollControllerTest, NonEndlessViewsNeverChooseACellTooNearAnEnd) {
    // Cells of 200 in a view of 600: the first cell's centre lies 100 from
    // the content's left end, less than half the view.
    auto small = std::make_shared<NumberList>(&NumberCellTemplate, Numbers(10));
    small->SetHorizontal(true);
    small->SetSize(600, 400);
    small->SetUiSize(200, 400);
    ScrollController* s = Scroller(small->Show());
    // The nearest centre to 50 is 100, but centring that cell would pull the content's left end
    // into the view. The next one, at 300, is exactly half the view from the end and is allowed.
    const auto r = s->GetNearRect({50, -200});
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(r->center().x, 300);
    // An endless list has no ends to keep out of view, so the limit falls away and the first cell
    // can be chosen.
    s->isInfinity = true;
    EXPECT_FLOAT_EQ(s->GetNearRect({50, -200})->center().x, 100);
}

TEST_F(ScrollControllerTest, EndlessTargetBeforeTheFirstCellLandsOneStepBeforeIt) {
    // The fixture's list is not endless, so the test switches the controller, the movement type
    // and the layout helper over by hand.
    sc->isInfinity = true;
    sc->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    content->GetComponent<LayoutHelper>()->infinity = true;
    // The list recycles its cells: two of them serve all ten pages, so no child stands before the
    // first one and the target there has to be worked out.
    ASSERT_EQ(content->childCount(), 2);
    // 301 left of the view centre: left of the first cell's centre (300).
    sc->GetSnapMovePos({-301, 0});
    // The first page is centred at 0 and a step is 600, so the place before it is reached by
    // moving the content to +600.
    EXPECT_FLOAT_EQ(sc->snapPos.x, 600);
    // On the first cell's centre exactly, no correction.
    sc->GetSnapMovePos({0, 0});
    EXPECT_FLOAT_EQ(sc->snapPos.x, 0);
}

// An endless row laid out by a disabled controller wraps its children.
class EndlessWrapTest : public ListScene {
protected:
    // Five cells of 100 with a spacing of 10 stand 110 apart in a view of 300. Each wrap therefore
    // moves one cell and shifts the content by 110.
    void SetUp() override {
        ListScene::SetUp();
        row = std::make_shared<HorizontalListBuilder>();
        row->InfinityScroll(true);
        row->SetSize(300, 100);
        row->SetUiSpacing(10, 0);
        for (int i = 0; i < 5; ++i) {
            auto cell = std::make_shared<ImageBuilder>();
            cell->SetSize(100, 100);
            cell->SetName("cell" + std::to_string(i));
            row->AppendBuilder(cell);
        }
        engine::GameObject* view = row->Show();
        sc = Scroller(view);
        content = sc->content();
        controller = content->gameObject()->GetComponent<HorizontalLayoutController>();
        // The frame runs while the controller is still enabled, so the cells have their places
        // before it is switched off. The tests wrap them from that layout.
        Frame();
        controller->SetEnabled(false);
    }
    std::string FirstName() const { return content->GetChild(0)->gameObject()->name(); }
    std::string LastName() const { return content->GetChild(content->childCount() - 1)->gameObject()->name(); }
    // The content's shift and the child's own place added together, which is where the cell
    // appears to the player. A wrap changes both parts by opposite amounts, so the sum must stay
    // the same.
    float ScreenX(const std::string& name) const {
        for (int i = 0; i < content->childCount(); ++i) {
            auto* child = static_cast<engine::RectTransform*>(content->GetChild(i));
            if (child->gameObject()->name() == name) return content->anchoredPosition().x + child->anchoredPosition().x;
        }
        // NaN equals nothing, itself included, so a misspelt or missing name fails a comparison
        // instead of passing as a position.
        return NAN;
    }

    std::shared_ptr<HorizontalListBuilder> row;
    ScrollController* sc = nullptr;
    engine::RectTransform* content = nullptr;
    HorizontalLayoutController* controller = nullptr;
};

TEST_F(EndlessWrapTest, EndlessListsHaveNoScrollbars) {
    EXPECT_EQ(sc->horizontalScrollbar(), nullptr);
    EXPECT_EQ(sc->verticalScrollbar(), nullptr);
    // The content must be free to pass its own ends, because it is there that the wrap takes
    // place.
    EXPECT_EQ(sc->movementType(), engine::ScrollRect::MovementType::Unrestricted);
    EXPECT_TRUE(sc->isInfinity);
}

// At -150 the first cell covers -150 to -50, outside the view. It goes to the end and the content
// moves by 110 to -40, while the left edge of "cell1" stays at -40: 110 - 150 before, 0 - 40
// after.
TEST_F(EndlessWrapTest, AChildLeavingOneEndComesBackAtTheOtherWithoutVisibleMovement) {
    content->SetAnchoredPosition({-150, 0});
    const float second = ScreenX("cell1");
    Frame();
    EXPECT_EQ(FirstName(), "cell1");
    EXPECT_EQ(LastName(), "cell0");
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -40);
    EXPECT_FLOAT_EQ(ScreenX("cell1"), second);
    // The shift has been applied to the content, so nothing is left waiting.
    EXPECT_EQ(controller->scrollSize(), Vector2::zero());

    // Now there is a gap of 30 before the first cell. The last one comes back to the front and the
    // content moves the other way, 30 - 110 = -80.
    content->SetAnchoredPosition({30, 0});
    const float first = ScreenX("cell1");
    Frame();
    EXPECT_EQ(FirstName(), "cell0");
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -80);
    EXPECT_FLOAT_EQ(ScreenX("cell1"), first);
}

// The children change order at once, but the content stays at -150 and the 110 is kept in
// scrollSize. The first frame after the drag adds it: -150 + 110 = -40.
TEST_F(EndlessWrapTest, DuringADragTheShiftWaits) {
    engine::PointerEventData e(pointers->system());
    sc->OnBeginDrag(e);
    content->SetAnchoredPosition({-150, 0});
    Frame();
    EXPECT_EQ(FirstName(), "cell1");
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -150);
    EXPECT_FLOAT_EQ(controller->scrollSize().x, 110);
    // The flag is cleared directly, without OnEndDrag, so that the waiting shift is the only thing
    // left to act.
    sc->isDrag = false;
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -40);
}

TEST_F(EndlessWrapTest, AHugeJumpOrCellsWithoutExtentEndTheWrap) {
    content->SetAnchoredPosition({-100000, 0});
    Frame();  // at most one pass per child and one more
    // Six passes of 110 bring the content back by only a few hundred units, far short of the view.
    // The test asks just that it moved and that the frame came to an end.
    EXPECT_GT(content->anchoredPosition().x, -100000);
    for (int i = 0; i < content->childCount(); ++i) {
        static_cast<engine::RectTransform*>(content->GetChild(i))->SetSizeDelta({0, 100});
    }
    // The step is the cell's width plus the spacing, so both must be 0. A wrap would then move
    // nothing, the gap of 50 would remain however often it ran, and the pass has to give up and
    // leave the content in place.
    controller->spacing = 0;
    content->SetAnchoredPosition({50, 0});
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 50);
}

}  // namespace
}  // namespace LocalApplication::list_test
