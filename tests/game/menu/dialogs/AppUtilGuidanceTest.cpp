/*
 * Opens a hint with a "do not show again" style tick box and checks that closing it stores the
 * box's state as a progress flag. Each case ticks the box, its label or nothing, taps the window
 * to show that this closes nothing, then closes by button or by a tap beside it. Both ways must
 * give the same flag.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/menu/dialogs/AppUtilGuidance.h"
#include "game/ui/builders/PressButton.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

using Flag = SaveDataManager::ProgressId;

class AppUtilGuidanceTest : public DialogScene {
protected:
    // The touch area beside the box that stretches under its label.
    static engine::GameObject* TouchArea(engine::Toggle* box) {
        // The area is told apart from the other images under the box by its size of 255 by 40.
        for (engine::Image* image : box->GetComponentsInChildren<engine::Image>()) {
            if (Rect(image)->sizeDelta() == Vector2(255, 40)) return image->gameObject();
        }
        return box->gameObject();
    }
    static engine::GameObject* Window(engine::RectTransform* panel) {
        // The window is known by its sprite, as the panel also holds other images.
        for (engine::Image* image : panel->GetComponentsInChildren<engine::Image>()) {
            if (image->sprite() && image->sprite()->name() == "window_common") return image->gameObject();
        }
        return panel->gameObject();
    }
};

TEST_F(AppUtilGuidanceTest, ATickedBoxSetsTheFlagHoweverTheHintCloses) {
    struct Case {
        bool tick;
        bool byButton;
        bool label;  // tick by the label rather than the box
    };
    const Case cases[] = {{true, false, false}, {true, true, false}, {true, false, true}, {false, false, false},
                          {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tick " << c.tick << " button " << c.byButton << " label " << c.label);
        // The flag lives in the save shared by the cases, so a tick from the case before would
        // otherwise still be set.
        Save()->SetProgressFlag(Flag::WithedCutGuidance, false, false);
        // Held as a reference that turns false on destruction, so the panel can be tested after it
        // closes.
        const engine::Ref<engine::RectTransform> panel =
            AppUtil::OpenGuidancePopup("枯れた植物はカットできません", Flag::WithedCutGuidance);
        ASSERT_TRUE(panel);
        Frame();
        auto* box = panel->gameObject()->GetComponentInChildren<engine::Toggle>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isOn());
        if (c.tick) {
            Tap(c.label ? TouchArea(box) : box->gameObject());
            EXPECT_TRUE(box->isOn());
        }
        // A tap on the window itself closes nothing.
        Tap(Window(panel.get()));
        EXPECT_TRUE(panel);

        if (c.byButton) {
            PressButton* close = panel->gameObject()->GetComponentInChildren<PressButton>();
            ASSERT_NE(close, nullptr);
            Tap(close->gameObject());
        } else {
            TapBeside();
        }
        Frame();
        EXPECT_FALSE(panel);
        // An unticked box must leave the flag unset, so closing alone is not enough to set it.
        EXPECT_EQ(Save()->IsProgressFlag(Flag::WithedCutGuidance), c.tick);
    }
}

}  // namespace
}  // namespace LocalApplication::dialog_test
