/*
 * Checks how a requested screen orientation reaches a window and a headless display. Screen keeps
 * the request as global state, and a pump of the window's events makes the new size visible and
 * reports the resize. The request may come before or after the window opens.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Display.h"
#include "engine/platform/EventPump.h"

namespace engine {
namespace {

// A window on SDL's dummy video driver, with the pump that reads its events.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override {
        // The pump refers to the display, so it is released first, and SDL shuts down last.
        pump.reset();
        display.reset();
        // The orientation is static and would otherwise carry over into the next test.
        Screen::SetOrientation(ScreenOrientation::Portrait);
        SDL_Quit();
    }
    void Open(bool headless) {
        std::string error;
        display = headless ? Display::OpenHeadless(450, 800, &error) : Display::OpenWindow(450, 800, "test", &error);
        ASSERT_NE(display, nullptr) << error;
        pump = std::make_unique<EventPump>(*display);
    }
    // Turns the screen and reports whether the frame saw a resize.
    bool Turn(ScreenOrientation orientation) {
        // The request comes before the pump, so the resize is reported by that same pump.
        Screen::SetOrientation(orientation);
        return pump->Pump().resized;
    }

    std::unique_ptr<Display> display;
    std::unique_ptr<EventPump> pump;
};

TEST_F(ScreenTest, TheWindowTurnsOnlyWhenTheOrientationChangesSides) {
    Open(false);
    EXPECT_TRUE(Turn(ScreenOrientation::LandscapeLeft));
    EXPECT_EQ(display->Width(), 800);
    EXPECT_EQ(display->Height(), 450);
    // Both landscape values want the same 800 by 450 window, so there is nothing to resize.
    EXPECT_FALSE(Turn(ScreenOrientation::LandscapeRight));
    EXPECT_EQ(display->Width(), 800);
    EXPECT_TRUE(Turn(ScreenOrientation::Portrait));
    EXPECT_EQ(display->Width(), 450);
    EXPECT_EQ(display->Height(), 800);
    EXPECT_FALSE(Turn(ScreenOrientation::PortraitUpsideDown));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
}

TEST_F(ScreenTest, AWindowOpenedLaterTakesTheOrientationAskedFor) {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Open(false);
    pump->Pump();
    EXPECT_EQ(display->Width(), 800);
    EXPECT_EQ(display->Height(), 450);
}

TEST_F(ScreenTest, AHeadlessScreenKeepsItsSizeAndRemembersTheRequest) {
    Open(true);
    EXPECT_FALSE(Turn(ScreenOrientation::LandscapeLeft));
    EXPECT_EQ(display->Width(), 450);
    // The request is remembered even though the picture size stays fixed.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace engine
