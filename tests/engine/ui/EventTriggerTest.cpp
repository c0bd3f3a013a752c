/*
 * Sends scripted pointer frames through a small window lying on a clickable panel and watches who
 * receives them. The fixture's panel counts its clicks, and a trigger added to the window changes
 * where a press ends up. Listeners are attached before the pointer moves, and each scripted step
 * runs one frame, so the recorded order is the order of dispatch.
 */
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;
using uitest::PointerScene;

namespace {

class EventTriggerTest : public ::testing::Test {
protected:
    EventTriggerTest() {
        Image* panel = scene_.Box("panel", {200, 200}, {400, 400});
        panel->gameObject()->AddComponent<Button>()->onClick().Add([this] { ++panelClicks_; });
        window_ = scene_.Box("window", {200, 200}, {100, 100}, panel->transform());
    }

    PointerScene scene_;
    Image* window_;
    int panelClicks_ = 0;
};

TEST_F(EventTriggerTest, APressOnTheTriggerIsNoClickOfTheParent) {
    scene_.Tap({200, 200});
    EXPECT_EQ(panelClicks_, 1);  // without a trigger the image passes the click up

    // The window covers 150 to 250 on both axes, so this second tap stops at the trigger, while
    // (20, 20) still reaches the bare panel.
    window_->gameObject()->AddComponent<EventTrigger>();
    scene_.Tap({200, 200});
    EXPECT_EQ(panelClicks_, 1);
    scene_.Tap({20, 20});
    EXPECT_EQ(panelClicks_, 2);
}

TEST_F(EventTriggerTest, ListenersHearTheirOwnEventTypesInTheOrderTheyHappen) {
    auto* trigger = window_->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    const std::pair<EventTriggerType, const char*> types[] = {
        {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerDown, "down"},
        {EventTriggerType::BeginDrag, "begin"},    {EventTriggerType::Drag, "drag"},
        {EventTriggerType::PointerUp, "up"},       {EventTriggerType::EndDrag, "end"},
        {EventTriggerType::PointerExit, "exit"},
    };
    for (const auto& [type, name] : types) {
        trigger->Get(type).Add([&heard, n = std::string(name)](PointerEventData&) { heard.push_back(n); });
    }
    EXPECT_TRUE(trigger->Has(EventTriggerType::Drag));
    EXPECT_FALSE(trigger->Has(EventTriggerType::Scroll));

    // One move yields both begin and drag. (230, 200) is still inside the window, so the exit
    // comes from lifting the finger, not from leaving the rectangle.
    scene_.Down({200, 200});
    scene_.Move({230, 200});
    scene_.Up({230, 200});
    const std::vector<std::string> expected = {"enter", "down", "begin", "drag", "up", "end", "exit"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(panelClicks_, 0);
}

}  // namespace
