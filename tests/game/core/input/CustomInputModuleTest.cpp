#include "game/core/input/CustomInputModule.h"

#include <gtest/gtest.h>

#include "TouchScene.h"
#include "game/core/input/GameInput.h"

namespace LocalApplication {
namespace {

class CustomInputModuleTest : public inputtest::TouchScene {};

TEST_F(CustomInputModuleTest, ASecondFingerNeverReachesTheUi) {
    int left = 0;
    int right = 0;
    MakeButton(0, 0, 100, 100, &left);
    MakeButton(300, 0, 400, 100, &right);

    // The first finger holds the left button; a second taps the right one.
    Down({50, 50}, 0);
    EXPECT_EQ(engine::EventSystem::current()->currentInputModule(), module);
    Down({350, 50}, 1);
    Up({350, 50}, 1);
    EXPECT_EQ(right, 0);
    EXPECT_FALSE(module->IsPointerOverGameObject(1));
    EXPECT_TRUE(module->IsPointerOverGameObject(0));
    Up({50, 50}, 0);
    EXPECT_EQ(left, 1);

    // A second finger alone while the first is held elsewhere: still nothing.
    Down({200, 300}, 0);
    Down({350, 50}, 1);
    Up({350, 50}, 1);
    Up({200, 300}, 0);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(left, 1);
}

TEST_F(CustomInputModuleTest, AReleaseOffThePressedButtonIsNoClick) {
    int clicks = 0;
    MakeButton(0, 0, 100, 100, &clicks);
    Down({50, 50});
    Move({200, 200});
    Up({200, 200});
    EXPECT_EQ(clicks, 0);
    Down({20, 20});
    Up({30, 30});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace LocalApplication
