/*
 * Checks the event dialog and the menu button that leads to it. Two hooks in MasterEnvironment
 * replace the calendar: one reads the open ids from the fixture's list, the other turns a row into
 * a predictable date text. Tests change the list first and then build the dialog or menu, and
 * recognise an event by the texts it shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "MenuWorld.h"

namespace LocalApplication::menu_test {
namespace {

class MenuEventsTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        open = {1, 2};
        // The lambda reads the list through this at each call, so assigning to open is enough to
        // change which events run.
        MasterEnvironment::enableEvent = [this](const EventDateOds& row) {
            return std::find(open.begin(), open.end(), row.Id()) != open.end();
        };
        // Event 2 gives "start2" and "end2", which makes the shown text independent of the clock
        // and the date format.
        MasterEnvironment::eventDateString = [](const EventDateOds& row, bool isEnd) {
            return (isEnd ? "end" : "start") + std::to_string(row.Id());
        };
    }
    // The first hook holds a pointer to this fixture, so both are cleared before the object goes
    // away.
    void TearDown() override {
        MasterEnvironment::enableEvent = nullptr;
        MasterEnvironment::eventDateString = nullptr;
        MenuWorld::TearDown();
    }
    static std::string Shown(engine::RectTransform* window) {
        auto* text = window->gameObject()->GetComponentInChildren<engine::Text>();
        return text ? text->text() : "";
    }
    // Both dates must appear, so a dialog that shows only the start or only the end of the event
    // does not pass.
    static bool ShowsEvent(engine::RectTransform* window, int id) {
        const std::string text = Shown(window);
        const std::string n = std::to_string(id);
        return text.find("start" + n) != std::string::npos && text.find("end" + n) != std::string::npos;
    }
    std::vector<int> open;
};

// Paging wraps at both ends. From event 1, right shows 2, right again returns to 1, left goes back
// round to 2, and left once more gives 1.
TEST_F(MenuEventsTest, TheArrowsPageThroughTheOpenEventsBothWays) {
    engine::RectTransform* window = MenuButton::ShowEventDialog();
    ASSERT_NE(window, nullptr);
    Frame();
    EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(600.0f, 400.0f));
    EXPECT_TRUE(ShowsEvent(window, 1)) << Shown(window);
    engine::GameObject* left = window->Find("left")->gameObject();
    engine::GameObject* right = window->Find("right")->gameObject();

    const struct {
        engine::GameObject* arrow;
        int shows;
    } taps[] = {{right, 2}, {right, 1}, {left, 2}, {left, 1}};
    for (const auto& tap : taps) {
        Tap(tap.arrow);
        Frames(2);
        EXPECT_TRUE(ShowsEvent(window, tap.shows)) << Shown(window);
    }
}

// Arrows need at least two open events, and the menu's info button at least one.
TEST_F(MenuEventsTest, OneEventHasNoArrowsAndNoneNoButton) {
    open = {2};
    engine::RectTransform* window = MenuButton::ShowEventDialog();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Find("left"), nullptr);
    EXPECT_EQ(window->Find("right"), nullptr);
    engine::Object::Destroy(PanelBuilder::NewestPanel());
    Frame();

    const struct {
        std::vector<int> open;
        bool button;
    } cases[] = {{{}, false}, {{1}, true}};
    for (const auto& c : cases) {
        // The list is set before Open(), because the menu decides on the button while it is being
        // built.
        open = c.open;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(ButtonOf("menu_info") != nullptr, c.button);
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frame();
    }
}

}  // namespace
}  // namespace LocalApplication::menu_test
