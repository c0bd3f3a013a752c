/*
 * Checks when a cell bound to a key redraws, and how a draggable cell shares a pointer gesture
 * with the list around it. The first group binds cells with Init, then changes keys or toggles
 * activity and counts calls of ChangeContent. The second group shows a real list and sends it
 * pointer events: the list's drag starts first, and when the pointer leaves the pressed cell
 * StartDrag decides whether the cell or the list carries on. Pointer positions are pixels and list
 * sizes are units, two units to a pixel.
 */
#include "game/ui/lists/ContentChanger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ListScene.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/lists/DraggableContent.h"

namespace LocalApplication::list_test {
namespace {

// Equality goes by id, so two separate Row objects can count as the same key.
struct Row {
    int id = 0;
    bool operator==(const Row& other) const { return id == other.id; }
};
using RowKey = std::shared_ptr<const Row>;

// Keyed by a shared pointer, to show that the pointed-to rows are compared and not their
// addresses.
class RowCell : public ContentChanger<RowKey> {
public:
    int draws = 0;

protected:
    void ChangeContent() override { ++draws; }
};

class ContentChangerTest : public ListScene {
protected:
    // A bare cell under its own parent, bound to 1.
    NumberCell* MakeCell(bool startActive = true) {
        // A new parent is made per call and the field is overwritten, so parent belongs to the
        // latest cell. Tests toggle it to change the cell's activity from above.
        parent = engine::GameObject::Create<engine::RectTransform>("Parent", UIBuilder::defaultParent());
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Cell", parent->transform());
        // Activity is set before the component is added, so that with false the cell starts life
        // on an inactive object.
        go->SetActive(startActive);
        auto* cell = go->AddComponent<NumberCell>();
        cell->Init(1);
        return cell;
    }
    engine::GameObject* parent = nullptr;
};

// The counts come on top of the one draw made by Init. Change draws for a new or forced key, and
// showing a hidden cell draws once per showing, whether the cell itself or its parent was hidden.
TEST_F(ContentChangerTest, ChangeRedrawsOnlyForANewKeyOrWhenForcedAndActivationRedrawsOnce) {
    struct Case {
        const char* what;
        std::function<void(NumberCell*, engine::GameObject* parent)> act;
        int draws;  // after Init's one
        bool active;
    };
    const Case cases[] = {
        {"same key", [](NumberCell* c, engine::GameObject*) { c->Change(1); }, 0, true},
        {"same key, forced", [](NumberCell* c, engine::GameObject*) { c->Change(1, true); }, 1, true},
        {"new key", [](NumberCell* c, engine::GameObject*) { c->Change(2); }, 1, true},
        {"same key on an inactive cell",
         [](NumberCell* c, engine::GameObject*) {
             // Change switches the cell back on without the redraw that a plain SetActive(true)
             // brings, so an equal key costs no draw here.
             c->gameObject()->SetActive(false);
             c->Change(1);
         },
         0, true},
        {"new key on an inactive cell",
         [](NumberCell* c, engine::GameObject*) {
             // One draw, not two: the draw for the new key and the one for becoming active must
             // not add up.
             c->gameObject()->SetActive(false);
             c->Change(2);
         },
         1, true},
        {"hidden and shown again",
         [](NumberCell* c, engine::GameObject*) {
             c->gameObject()->SetActive(false);
             c->gameObject()->SetActive(true);
         },
         1, true},
        {"parent hidden and shown again",
         [](NumberCell*, engine::GameObject* p) {
             // The cell's own active flag stays true throughout; the redraw follows from its
             // activity in the hierarchy.
             p->SetActive(false);
             p->SetActive(true);
         },
         1, true},
        {"refresh", [](NumberCell* c, engine::GameObject*) { c->Refresh(); }, 1, true},
        {"hidden twice",
         [](NumberCell* c, engine::GameObject*) {
             for (int i = 0; i < 2; ++i) {
                 c->gameObject()->SetActive(false);
                 c->gameObject()->SetActive(true);
             }
         },
         2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberCell* cell = MakeCell();
        ASSERT_EQ(cell->draws, 1);
        c.act(cell, parent);
        EXPECT_EQ(cell->draws, 1 + c.draws);
        EXPECT_EQ(cell->gameObject()->activeSelf(), c.active);
        // The flag may be up during a change but must be down again afterwards, also after hiding
        // and showing.
        EXPECT_FALSE(cell->isChanging);
    }
}

// Init draws at once even on an inactive object, and the first activation draws again, so content
// is drawn twice before it is first seen.
TEST_F(ContentChangerTest, ACellMadeInactiveDrawsAtInitAndAgainWhenFirstShown) {
    NumberCell* cell = MakeCell(false);
    EXPECT_EQ(cell->draws, 1);
    cell->gameObject()->SetActive(true);
    EXPECT_EQ(cell->draws, 2);
}

TEST_F(ContentChangerTest, ADestroyedCellsWatcherEnds) {
    NumberCell* cell = MakeCell();
    engine::Object::Destroy(cell->gameObject());
    Frame();
    // Toggling the parent after the cell has gone would wake anything still watching its activity.
    // There is no value to compare; reaching the end is the test.
    parent->SetActive(false);
    parent->SetActive(true);
    Frame();
    SUCCEED();
}

// A different object with the same id is no change, while null differs from a row. Null is a key
// like any other: the first change to it draws, a second one does not, and a row after it counts
// as a change.
TEST_F(ContentChangerTest, ReferenceKeysCompareByTheirTypeAndNull) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Row", UIBuilder::defaultParent());
    auto* cell = go->AddComponent<RowCell>();
    cell->Init(std::make_shared<const Row>(Row{3}));
    EXPECT_FALSE(cell->IsChanging(std::make_shared<const Row>(Row{3})));
    EXPECT_TRUE(cell->IsChanging(std::make_shared<const Row>(Row{4})));
    EXPECT_TRUE(cell->IsChanging(nullptr));
    cell->Change(nullptr);
    EXPECT_EQ(cell->draws, 2);
    EXPECT_EQ(cell->key, nullptr);
    EXPECT_FALSE(cell->IsChanging(nullptr));
    cell->Change(nullptr);
    EXPECT_EQ(cell->draws, 2);
    EXPECT_TRUE(cell->IsChanging(std::make_shared<const Row>(Row{3})));
}

// A cell that can be pulled out of the list when it says so.
class PullCell : public DraggableContent<int> {
public:
    // The answer StartDrag gives: true takes the item out, false leaves the gesture to the list.
    bool accept = false;
    // Counts the StartDrag calls, which shows whether the cell was asked at all.
    int asked = 0;

protected:
    void ChangeContent() override {}
    bool StartDrag(engine::PointerEventData&) override {
        ++asked;
        return accept;
    }
};

inline engine::GameObject* PullCellTemplate(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect("PullCell", parent);
    root->gameObject()->AddComponent<engine::Image>();
    root->gameObject()->AddComponent<PullCell>();
    return root->gameObject();
}

class DraggableContentTest : public ListScene {
protected:
    void SetUp() override {
        ListScene::SetUp();
        // 600 x 800 units in the middle of the screen: 300 x 400 pixels;
        // cells of 600 x 100 units are 50 pixels high.
        list = std::make_shared<HeavyListBuilder<PullCell, int>>(&PullCellTemplate, Numbers(40));
        list->SetSize(600, 800);
        list->SetUiSize(600, 100);
        view = list->Show();
        sc = Scroller(view);
        // A frame passes before the cell's screen position is read below, so the press point comes
        // from a list that has been through a frame.
        Frame();
        first = sc->content()->GetChild(0)->gameObject()->GetComponent<PullCell>();
        inFirst = ScreenCenter(first->gameObject());
    }
    float ContentY() const { return sc->content()->anchoredPosition().y; }

    std::shared_ptr<HeavyListBuilder<PullCell, int>> list;
    engine::GameObject* view = nullptr;
    ScrollController* sc = nullptr;
    PullCell* first = nullptr;
    // The middle of the first cell in pixels. The cell reaches 150 to either side and 25 up and
    // down, so an offset of -20 is inside and -40 outside.
    Vector2 inFirst;
};

TEST_F(DraggableContentTest, TheListStaysStillUnderAPressedCellThenFollowsWhenTheCellDeclines) {
    pointers->Down(inFirst);
    EXPECT_TRUE(first->pointing);
    // Past the drag threshold but inside the cell.
    pointers->Move(inFirst + Vector2(15, 0));
    pointers->Move(inFirst + Vector2(30, -20));
    // The drag has begun and the cell has found its list, yet the content stays put while the
    // pointer is inside the cell.
    EXPECT_EQ(first->parentScroller.get(), sc);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_EQ(first->asked, 0);
    // Out of the cell, downwards: the cell declines, the list takes over.
    pointers->Move(inFirst + Vector2(30, -40));
    EXPECT_EQ(first->asked, 1);
    EXPECT_FALSE(first->pointing);
    // From -40 to +60 is an upward pull of 100 pixels, which the list now follows, so its content
    // y grows.
    pointers->Move(inFirst + Vector2(30, 60));
    EXPECT_GT(ContentY(), 0);
    pointers->Up(inFirst + Vector2(30, 60));
    EXPECT_EQ(first->parentScroller.get(), nullptr);
    EXPECT_FALSE(sc->isDrag);
}

TEST_F(DraggableContentTest, ACellThatTakesTheItemEndsTheListsGesture) {
    first->accept = true;
    pointers->Down(inFirst);
    pointers->Move(inFirst + Vector2(0, -15));
    // The list is already dragging before the pointer leaves the cell; accepting must end that
    // drag, otherwise the list would scroll along with the pulled item.
    EXPECT_TRUE(sc->isDrag);
    pointers->Move(inFirst + Vector2(0, -40));
    EXPECT_EQ(first->asked, 1);
    // Unlike after a refusal, the cell keeps the pointer until the release.
    EXPECT_TRUE(first->pointing);
    EXPECT_EQ(first->parentScroller.get(), nullptr);
    EXPECT_FALSE(sc->isDrag);
    pointers->Move(inFirst + Vector2(0, 100));
    EXPECT_FLOAT_EQ(ContentY(), 0);
    pointers->Up(inFirst + Vector2(0, 100));
    EXPECT_FALSE(first->pointing);
    EXPECT_FALSE(first->isPointerUp);
}

// Letting go inside the cell must not be taken for pulling the item out, so StartDrag is not
// asked. isPointerUp has to be down again afterwards, ready for the next press.
TEST_F(DraggableContentTest, AReleaseComesWithAnExitThatIsIgnored) {
    pointers->Down(inFirst);
    pointers->Up(inFirst);
    EXPECT_EQ(first->asked, 0);
    EXPECT_FALSE(first->pointing);
    EXPECT_FALSE(first->isPointerUp);
}

TEST_F(DraggableContentTest, EndDragWithNoScrollViewAboveDoesNothing) {
    // The cell is built directly under the default parent, so the search for a scroll view above
    // it finds none and the drag handlers run with a null parentScroller.
    engine::GameObject* lone = PullCellTemplate(UIBuilder::defaultParent());
    auto* cell = lone->GetComponent<PullCell>();
    engine::PointerEventData e(pointers->system());
    cell->OnBeginDrag(e);
    EXPECT_EQ(cell->parentScroller.get(), nullptr);
    cell->OnDrag(e);
    cell->OnEndDrag(e);
    EXPECT_EQ(cell->parentScroller.get(), nullptr);
}

}  // namespace
}  // namespace LocalApplication::list_test
