/*
 * Checks how touches become pointer, drag, drop and selection events. PointerScene plays the
 * finger with Down, Move, Up and Tap; the event system casts a ray to find the graphic under it
 * and calls the handlers on that object or on an ancestor. The recorder components append what
 * they receive to one shared log, so the tests compare the order of events across objects as well
 * as the events themselves. The log has to be emptied between steps that are compared separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/UnmaskRaycastFilter.h"

using namespace engine;
using uitest::PointerScene;

namespace {

// Shared by the recorders of a test, which is what keeps the order between different objects.
// Entries read like "a:enter".
std::vector<std::string> g_log;

// Logs every pointer event as "object:event".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData& e) override {
        Log("click");
        lastClickCount = e.clickCount;
    }
    int lastClickCount = 0;

protected:
    void Log(const char* what) { g_log.push_back(name() + ":" + what); }
};

// Logs the drag events on top of the press events, so one object shows how the two interleave.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
};

// Not a Recorder: it handles nothing but the drop, so an object carrying it leaves no enter or
// exit entries in the log.
class DropRecorder : public Behaviour, public IDropHandler {
public:
    void OnDrop(PointerEventData&) override { g_log.push_back(name() + ":drop"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    // Runs for each test, since the framework builds a new fixture every time; entries from an
    // earlier test can't leak in.
    EventSystemTest() { g_log.clear(); }

    template <typename T = Recorder>
    T* Target(const std::string& name, Vector2 center, Vector2 size = {100, 100}, Transform* parent = nullptr) {
        // Box supplies the image that the ray can hit, and the added component receives the
        // events. The component is returned so that a test can read its state or use it as a
        // parent.
        return scene_.Box(name, center, size, parent)->gameObject()->template AddComponent<T>();
    }

    PointerScene scene_;
};

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedObject) {
    Target("a", {100, 100});
    Target("b", {300, 100});

    scene_.Tap({100, 100});
    // The exit comes last because a lifted finger is no longer over anything.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));

    g_log.clear();
    scene_.Down({100, 100});
    scene_.Move({300, 100});
    scene_.Up({300, 100});
    // The press stays with a, so a gets the up although the finger is over b. b sees the finger
    // come and go but gets no down, up or click.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));

    // Released outside anything: no click either.
    g_log.clear();
    scene_.Down({100, 100});
    scene_.Move({200, 300});
    scene_.Up({200, 300});
    // The exit was already sent when the finger moved off, so the up is the last entry.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "a:up"}));
}

TEST_F(EventSystemTest, ClickCountGrowsWithinThreeTenthsOfASecond) {
    Recorder* a = Target("a", {100, 100});
    scene_.Tap({100, 100});
    EXPECT_EQ(a->lastClickCount, 1);
    scene_.Tap({100, 100});  // two frames later
    EXPECT_EQ(a->lastClickCount, 2);
    // The pause lasts longer than the allowed gap, so the count starts again at 1.
    scene_.Idle(10);
    scene_.Tap({100, 100});
    EXPECT_EQ(a->lastClickCount, 1);
}

TEST_F(EventSystemTest, HandlersAreFoundUpTheHierarchy) {
    Recorder* parent = Target("parent", {200, 200}, {200, 200});
    // The child has an image but no handlers. It catches the ray, and the events go up to the
    // parent.
    Image* child = scene_.Box("child", {200, 200}, {50, 50}, parent->transform());
    scene_.Tap({200, 200});
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:enter", "parent:down", "parent:up", "parent:click",
                                               "parent:exit"}));
    EXPECT_EQ(child->gameObject()->transform()->parent(), parent->transform());
}

// What a ray at the centre reaches when the top graphic is changed.
TEST_F(EventSystemTest, RaysHonourTargetsFiltersGroupsAndDisabledCasters) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*change)(Image* top, PointerScene& scene);
        const char* expectedHit;  // null: nothing
    };
    const Case cases[] = {
        {"top catches", [](Image*, PointerScene&) {}, "top"},
        {"not a ray target", [](Image* top, PointerScene&) { top->SetRaycastTarget(false); }, "bottom"},
        {"group lets rays through",
         [](Image* top, PointerScene&) { top->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         "bottom"},
        {"disabled ray caster", [](Image*, PointerScene& s) { s.raycaster()->SetEnabled(false); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, because a change such as disabling the ray caster would
        // otherwise carry over to the next one.
        PointerScene scene;
        g_log.clear();
        scene.Box("bottom", {200, 200}, {100, 100})->gameObject()->AddComponent<Recorder>();
        // Created after bottom at the same place, so it lies on top and is hit first unless the
        // case prevents it.
        Image* top = scene.Box("top", {200, 200}, {100, 100});
        top->gameObject()->AddComponent<Recorder>();
        c.change(top, scene);
        scene.Down({200, 200});
        EXPECT_EQ(scene.system()->IsPointerOverGameObject(0), c.expectedHit != nullptr);
        // The log is compared while the finger is still down, so it holds the enter and the down
        // but no up or click.
        const std::vector<std::string> expected =
            c.expectedHit ? std::vector<std::string>{std::string(c.expectedHit) + ":enter", std::string(c.expectedHit) + ":down"}
                          : std::vector<std::string>{};
        EXPECT_EQ(g_log, expected);
        scene.Up({200, 200});
        // Once the finger is lifted, its pointer no longer counts as over the UI, whatever it hit
        // before.
        EXPECT_FALSE(scene.system()->IsPointerOverGameObject(0));
    }
}

TEST_F(EventSystemTest, OverUiIsReportedPerFinger) {
    Target("a", {100, 100});
    scene_.Down({100, 100}, 0);
    // Finger 1 touches an empty spot while finger 0 rests on a. Finger 2 never touched the screen
    // and also reports false.
    scene_.Down({300, 300}, 1);
    EXPECT_TRUE(scene_.system()->IsPointerOverGameObject(0));
    EXPECT_FALSE(scene_.system()->IsPointerOverGameObject(1));
    EXPECT_FALSE(scene_.system()->IsPointerOverGameObject(2));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsWithDrop) {
    Target<DragRecorder>("handle", {100, 100});
    Target<DropRecorder>("slot", {300, 100});
    scene_.Down({100, 100});
    scene_.Move({105, 100});  // within 10 px: no drag yet
    EXPECT_EQ(g_log, (std::vector<std::string>{"handle:enter", "handle:down"}));

    g_log.clear();
    // Now 20 px from the press point, past the threshold. The same move sends both the begin and
    // the first drag.
    scene_.Move({120, 100});
    EXPECT_EQ(g_log, (std::vector<std::string>{"handle:begin", "handle:drag"}));

    g_log.clear();
    // The handle keeps receiving the drag after the finger has left it. On release the order is
    // up, drop on the slot, then end, so the drop arrives before the drag is over.
    scene_.Move({300, 100});
    scene_.Up({300, 100});
    // The dragged object's press ended: no click, but a drop where it lands.
    EXPECT_EQ(g_log, (std::vector<std::string>{"handle:exit", "handle:drag", "handle:up", "slot:drop", "handle:end"}));
}

TEST_F(EventSystemTest, PressedObjectLetsGoWhenADragBeginsOnAnotherHandler) {
    // The cell takes the press but has no drag handlers, so the drag goes to the list above it. As
    // that is a different object, the cell gets its up when the drag begins and no click follows.
    Recorder* list = Target<DragRecorder>("list", {200, 200}, {300, 300});
    Target("cell", {200, 200}, {50, 50}, list->transform());
    scene_.Down({200, 200});
    // 60 px away: past the drag threshold and outside the cell, which reaches 25 px from its
    // centre, but still inside the list, which reaches 150 px.
    scene_.Move({200, 260});
    scene_.Up({200, 260});
    // The finger leaves the cell before the drag begins in the same frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"cell:enter", "list:enter", "cell:down", "cell:exit", "list:begin",
                                               "cell:up", "list:drag", "list:end", "list:exit"}));
}

// A spotlight: a cover over everything with a hole; taps in the hole reach
// the button below, taps on the cover only the cover's own button.
TEST_F(EventSystemTest, ReverseMaskHolePassesTapsAndTheCoverBlocksThem) {
    int below = 0;
    int cover = 0;
    // Both buttons are created before the spotlight and so lie beneath the cover.
    scene_.Box("below", {100, 100}, {80, 80})->gameObject()->AddComponent<Button>()->onClick().Add([&] { ++below; });
    scene_.Box("below2", {300, 300}, {80, 80})->gameObject()->AddComponent<Button>()->onClick().Add([&] { ++below; });

    Image* spotlight = scene_.Box("spotlight", {200, 200}, {400, 400});
    // The spotlight, the holes and the hole itself are not ray targets, which leaves the cover as
    // the one part of the spotlight that can catch a tap.
    spotlight->SetRaycastTarget(false);
    Image* holes = scene_.Box("holes", {200, 200}, {400, 400}, spotlight->transform());
    holes->SetRaycastTarget(false);
    Image* hole = scene_.Box("hole", {100, 100}, {100, 100}, holes->transform());
    hole->SetRaycastTarget(false);
    Unmask* unmask = hole->gameObject()->AddComponent<Unmask>();
    Image* coverImage = scene_.Box("cover", {200, 200}, {400, 400}, spotlight->transform());
    // The filter makes the cover ignore rays inside the hole, which spans 50 to 150 on both axes.
    // (100, 100) therefore reaches the button below, while (300, 300) stops at the cover.
    coverImage->gameObject()->AddComponent<UnmaskRaycastFilter>()->SetTargetUnmask(unmask);
    coverImage->gameObject()->AddComponent<Button>()->onClick().Add([&] { ++cover; });

    scene_.Tap({100, 100});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(cover, 0);
    scene_.Tap({300, 300});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(cover, 1);
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereDeselects) {
    Button* button = scene_.Box("button", {100, 100}, {80, 80})->gameObject()->AddComponent<Button>();
    scene_.Tap({100, 100});
    // The selection outlasts the release; it is the press on an empty spot that clears it.
    EXPECT_EQ(scene_.system()->currentSelectedGameObject(), button->gameObject());
    scene_.Tap({300, 300});
    EXPECT_EQ(scene_.system()->currentSelectedGameObject(), nullptr);
}

// The game's module turns only the first finger into pointer events.
class FirstFingerModule : public PointerInputModule {
public:
    void Process() override {
        // Asks for the first touch only when there is one; further fingers are ignored.
        if (Input::touchCount() > 0) ProcessTouch(Input::GetTouch(0));
    }
};

TEST_F(EventSystemTest, ASubclassedModuleTakesOverWhenTheDefaultOneIsOff) {
    Target("a", {100, 100});
    Target("b", {300, 300});
    // The default module is switched off first, otherwise it could handle the second finger as
    // well.
    scene_.module()->SetEnabled(false);
    scene_.system()->gameObject()->AddComponent<FirstFingerModule>();
    scene_.Down({100, 100}, 0);
    scene_.Down({300, 300}, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:enter", "a:down"}));
    // The second finger is on b, but the module never processed it, so it is neither logged nor
    // reported as over the UI.
    EXPECT_FALSE(scene_.system()->IsPointerOverGameObject(1));
}

}  // namespace
