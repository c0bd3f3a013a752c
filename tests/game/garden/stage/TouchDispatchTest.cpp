/*
 * Drives a scripted finger over touchable boxes and compares the events they raise with an
 * expected log. Each trigger's callbacks write "name event" into one shared log, so the order
 * across several triggers is checked as well as within one. The pointer steps run frames, in which
 * the touch manager finds the trigger under the finger, so the checks depend on how many frames a
 * gesture takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UIBuilder.h"
#include "StageWorld.h"

namespace LocalApplication::stage_test {
namespace {

class TouchDispatchTest : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        BuildStage();
    }
    // Every event of the trigger into the log, a run of per-frame events
    // written once.
    void Record(TouchTrigger* trigger) {
        // Captured by value, so the callbacks do not need the trigger to look up its name.
        const std::string name = trigger->name();
        const auto add = [this, name](const char* what) {
            return [this, name, what] {
                const std::string entry = name + " " + what;
                // Only neighbouring updates are merged. An update after "A long" is written again,
                // which shows that updates go on after the long touch.
                if (entry.ends_with("update") && !log.empty() && log.back() == entry) return;
                log.push_back(entry);
            };
        };
        trigger->AddStartTouch(add("start"));
        trigger->AddUpdateTouch(add("update"));
        trigger->AddEndTouch(add("end"));
        trigger->AddShortTouch(add("short"));
        trigger->AddLongTouch(add("long"));
    }
    TouchTrigger* Wide(const std::string& name, float x, float z) {
        TouchTrigger* t = Box(name, x, z);
        // Three units wide: at x = -2 and x = 2 the boxes reach from -3.5 to -0.5 and from 0.5 to
        // 3.5, leaving a gap of one unit.
        t->GetComponent<engine::BoxCollider>()->SetSize({3.0f, 1.0f, 1.0f});
        Record(t);
        return t;
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// A frame lasts 1/30 s. Five held frames and the one that lifts make 0.2 s, short of the 0.5 s
// long touch; 29 and one make 1 s, well past it. Drifting 40 pixels rules out both the tap and the
// long touch.
TEST_F(TouchDispatchTest, ATapAPressAndADriftRaiseTheirEventsInOrder) {
    struct Case {
        const char* name;
        int heldFrames;     // frames between down and up
        float drift;        // pixels moved right while held
        Log expected;
    };
    const Case cases[] = {
        {"a tap of 0.2 s", 5, 0.0f, {"A start", "A update", "A end", "A short"}},
        {"a press of 1 s", 29, 0.0f, {"A start", "A update", "A long", "A update", "A end"}},
        {"a press that drifts 40 px", 29, 40.0f, {"A start", "A update", "A end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchTrigger* a = Wide("A", 0.0f, 0.0f);
        a->longTouchTime = 0.5f;
        const Vector2 p = OnScreen(a->gameObject());
        pointers->Down(p);
        if (c.drift > 0.0f) {
            pointers->Move(p + Vector2{c.drift / 2.0f, 0.0f});
            pointers->Move(p + Vector2{c.drift, 0.0f});
        }
        // The two drift moves already took a frame each, so they come off the held frames and all
        // presses keep their length.
        pointers->Idle(c.heldFrames - (c.drift > 0.0f ? 2 : 0));
        pointers->Up(p + Vector2{c.drift, 0.0f});
        pointers->Idle(2);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(a->isTouching());
        // The log belongs to the fixture and would carry this row's events into the next.
        log.clear();
        engine::Object::Destroy(a->gameObject());
        pointers->Idle();
    }
}

TEST_F(TouchDispatchTest, AFingerSlidFromOneFieldToTheNextEndsTheFirstAndStartsTheSecond) {
    TouchTrigger* a = Wide("A", -2.0f, 0.0f);
    TouchTrigger* b = Wide("B", 2.0f, 0.0f);
    pointers->Down(OnScreen(a->gameObject()));
    pointers->Move(OnScreen(b->gameObject()));
    // One move is enough for the change: the first touch has ended and the second has begun by the
    // time it returns.
    EXPECT_EQ(TouchManager::Instance().touchingObject(), b);
    pointers->Up(OnScreen(b->gameObject()));
    pointers->Idle();
    // Far from where it went down: the second touch is no tap either.
    EXPECT_EQ(log, (Log{"A start", "A update", "A end", "B start", "B update", "B end"}));
    EXPECT_EQ(TouchManager::Instance().touchingObject(), nullptr);
    EXPECT_EQ(TouchManager::Instance().touchingCollider(), nullptr);
}

TEST_F(TouchDispatchTest, AFingerComingOffTheUiStartsATouchOnlyOnceItLeavesIt) {
    TouchTrigger* a = Wide("A", 0.0f, 0.0f);
    const Vector2 p = OnScreen(a->gameObject());
    // A UI picture over the box's middle, 60 px wide (two canvas units a
    // pixel, from the canvas's lower-left corner).
    ImageBuilder cover;
    cover.SetParent(UIBuilder::defaultParent());
    cover.SetAnchor(0.0f, 0.0f);
    cover.SetPosition(p.x * 2.0f, p.y * 2.0f);
    // 120 units are 60 pixels, 30 to each side of the finger: the move by 10 stays on the picture,
    // the move by 40 leaves it but is still on the wider box.
    cover.SetSize(120.0f, 120.0f);
    cover.SetColor32(255, 255, 255, 255);
    ASSERT_NE(cover.Show(), nullptr);
    pointers->Idle();

    pointers->Down(p);
    pointers->Move(p + Vector2{10.0f, 0.0f});
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
    pointers->Move(p + Vector2{40.0f, 0.0f});
    EXPECT_EQ(log, (Log{"A start", "A update"}));
    // Back over the UI ends it; held over the UI counts as lifted, and the
    // finger is where it went down: a tap.
    pointers->Move(p);
    EXPECT_EQ(log, (Log{"A start", "A update", "A end", "A short"}));
    pointers->Up(p);
}

TEST_F(TouchDispatchTest, TheWateringOffsetTouchesWhatIsUnderTheSpout) {
    TouchTrigger* a = Wide("A", -2.0f, 0.0f);
    TouchTrigger* b = Wide("B", 2.0f, 0.0f);
    // The offset is in screen pixels and is added to the finger's position, so a tap on A lands on
    // B and A hears nothing.
    TouchManager::Instance().touchOffset = OnScreen(b->gameObject()) - OnScreen(a->gameObject());
    pointers->Tap(OnScreen(a->gameObject()));
    pointers->Idle();
    EXPECT_EQ(log, (Log{"B start", "B update", "B end", "B short"}));
}

TEST_F(TouchDispatchTest, ADestroyedTriggerIsForgottenWithoutAnEnd) {
    TouchTrigger* a = Wide("A", 0.0f, 0.0f);
    const Vector2 p = OnScreen(a->gameObject());
    pointers->Down(p);
    // Destroyed while the finger is still down: the manager has to let go of it, and lifting the
    // finger afterwards finds nothing to end.
    engine::Object::Destroy(a->gameObject());
    pointers->Idle();
    EXPECT_EQ(TouchManager::Instance().touchingObject(), nullptr);
    pointers->Up(p);
    EXPECT_EQ(log, (Log{"A start", "A update"}));
}

}  // namespace
}  // namespace LocalApplication::stage_test
