/*
 * Drives buttons, toggles, sliders and scrollbars through simulated pointer input and through
 * their setters, then checks values, notifications and the graphics they control. The fixtures
 * share one pointer scene per test: a helper places an image at a screen point and adds the widget
 * to it, and taps, presses and moves at those same points reach it. Listeners record what is
 * reported, so the tests can also check that nothing was. Where a change takes effect only when a
 * frame runs, the test idles the scene before looking.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PointerScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using uitest::PointerScene;

namespace {

class SelectableTest : public ::testing::Test {
protected:
    template <typename T>
    T* Widget(const std::string& name, Vector2 center, Vector2 size = {80, 80}) {
        // The box supplies the image that the pointer can hit; the widget is added to the same
        // object.
        return scene_.Box(name, center, size)->gameObject()->template AddComponent<T>();
    }

    PointerScene scene_;
};

TEST_F(SelectableTest, ButtonClicksOnlyWhileInteractable) {
    int clicks = 0;
    Button* button = Widget<Button>("button", {100, 100});
    button->onClick().Add([&] { ++clicks; });
    scene_.Tap({100, 100});
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    scene_.Tap({100, 100});
    EXPECT_EQ(clicks, 1);

    // The button's own flag is back on, so the canvas group above it is the only thing blocking
    // the next tap.
    button->SetInteractable(true);
    CanvasGroup* group = scene_.canvas()->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    scene_.Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(SelectableTest, ColourTintFollowsThePress) {
    Button* button = Widget<Button>("button", {100, 100});
    ColorBlock colors;
    colors.pressedColor = Color(1, 0, 0, 1);
    colors.disabledColor = Color(0, 0, 1, 1);
    // Without a fade the tint is in place as soon as the state changes, so it can be checked right
    // after the press.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    Graphic* g = button->targetGraphic();
    // The graphic was never assigned here: the button is expected to have picked up the image on
    // its own object. The fatal check stops the test before a null pointer is used.
    ASSERT_NE(g, nullptr);

    scene_.Down({100, 100});
    EXPECT_EQ(g->crossFadeColor(), Color(1, 0, 0, 1));
    scene_.Up({100, 100});
    // Only the loss of the pressed colour is checked, whichever unpressed state the button goes
    // to.
    EXPECT_NE(g->crossFadeColor(), Color(1, 0, 0, 1));

    // A canvas group switching interaction off shows on the next frame.
    scene_.canvas()->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    scene_.Idle();
    EXPECT_EQ(g->crossFadeColor(), Color(0, 0, 1, 1));
}

class ToggleGroupTest : public SelectableTest {
protected:
    // Places three toggles at x 60, 180 and 300 with only the first on. Each listener is added
    // after the toggle's start value, so changes_ holds just what happens later.
    void MakeRow(bool allowSwitchOff) {
        group_ = scene_.canvas()->gameObject()->AddComponent<ToggleGroup>();
        group_->SetAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < 3; ++i) {
            Toggle* t = Widget<Toggle>("t" + std::to_string(i), {60.0f + 120.0f * i, 100});
            t->SetGroup(group_);
            t->SetIsOn(i == 0);
            t->onValueChanged().Add([this, i](bool on) { changes_.emplace_back(i, on); });
            toggles_.push_back(t);
        }
        scene_.Idle();  // the group starts
    }
    // Uses the same spacing as MakeRow; the two must change together.
    void TapToggle(int i) { scene_.Tap({60.0f + 120.0f * i, 100}); }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (Toggle* t : toggles_) s.push_back(t->isOn());
        return s;
    }

    ToggleGroup* group_ = nullptr;
    std::vector<Toggle*> toggles_;
    // Toggle index and new state, in the order reported.
    std::vector<std::pair<int, bool>> changes_;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffAndNotifiesBoth) {
    MakeRow(false);
    EXPECT_TRUE(changes_.empty());  // set before the listeners existed
    TapToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The order matters: the toggle going off reports before the one coming on.
    EXPECT_EQ(changes_, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));

    // The only toggle on cannot be switched off, and nothing is reported.
    changes_.clear();
    TapToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(changes_.empty());
}

TEST_F(ToggleGroupTest, AllowSwitchOffLetsTheLastOneGo) {
    MakeRow(true);
    // Toggle 0 is the one that is on, so this tap switches it off and no other takes its place.
    TapToggle(0);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes_, (std::vector<std::pair<int, bool>>{{0, false}}));
}

TEST_F(ToggleGroupTest, GroupStartsWithOneOnWhenSwitchOffIsNotAllowed) {
    // Built by hand because MakeRow would already switch a toggle on. Here both start off, and the
    // group must turn on the first one when the frame runs.
    group_ = scene_.canvas()->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = Widget<Toggle>("a", {100, 100});
    Toggle* b = Widget<Toggle>("b", {300, 100});
    a->SetGroup(group_);
    b->SetGroup(group_);
    scene_.Idle();
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
}

// Slider 200 wide centred at (200, 100): track from x 100 to 300.
class SliderTest : public SelectableTest {
protected:
    // The fill and the handle each sit in an area as wide as the slider, so their anchors are
    // fractions of the whole track. The listener comes last, which keeps the setup out of values_.
    SliderTest() {
        slider_ = Widget<Slider>("slider", {200, 100}, {200, 20});
        Image* fillArea = scene_.Box("fillArea", {200, 100}, {200, 20}, slider_->transform());
        fill_ = scene_.Box("fill", {200, 100}, {0, 0}, fillArea->transform())->rectTransform();
        Image* handleArea = scene_.Box("handleArea", {200, 100}, {200, 20}, slider_->transform());
        handle_ = scene_.Box("handle", {200, 100}, {20, 20}, handleArea->transform())->rectTransform();
        slider_->SetFillRect(fill_);
        slider_->SetHandleRect(handle_);
        slider_->onValueChanged().Add([this](float v) { values_.push_back(v); });
    }

    Slider* slider_;
    RectTransform* fill_;
    RectTransform* handle_;
    std::vector<float> values_;
};

TEST_F(SliderTest, RangeClampsAndWholeNumbersRound) {
    slider_->SetMaxValue(10);
    slider_->SetValue(25);
    EXPECT_FLOAT_EQ(slider_->value(), 10);
    slider_->SetMinValue(2);
    slider_->SetValue(-1);
    EXPECT_FLOAT_EQ(slider_->value(), 2);
    slider_->SetWholeNumbers(true);
    slider_->SetValue(4.6f);
    EXPECT_FLOAT_EQ(slider_->value(), 5);
    // (5 - 2) / (10 - 2): the position within the range, which the fill's end and the handle
    // share.
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 3.0f / 8.0f);
    EXPECT_FLOAT_EQ(fill_->anchorMax().x, 3.0f / 8.0f);
    EXPECT_FLOAT_EQ(handle_->anchorMin().x, 3.0f / 8.0f);
    // The start value set without notification reports nothing.
    values_.clear();
    slider_->SetValueWithoutNotify(7);
    EXPECT_TRUE(values_.empty());
}

TEST_F(SliderTest, PressAndDragSetTheValueUnderThePointer) {
    scene_.Down({150, 100});
    // (150 - 100) / 200 = 0.25. The last move, to x 400, would give 1.5 and is held at 1.
    EXPECT_NEAR(slider_->value(), 0.25f, 1e-4f);
    scene_.Move({250, 100});  // no drag threshold for sliders
    EXPECT_NEAR(slider_->value(), 0.75f, 1e-4f);
    scene_.Move({400, 100});
    EXPECT_FLOAT_EQ(slider_->value(), 1.0f);
    scene_.Up({400, 100});
    // One report each for the press and the two moves; the release adds none.
    EXPECT_EQ(values_.size(), 3u);
}

TEST_F(SliderTest, WithoutHandleTheFillAreaTakesThePress) {
    // Takes the handle away together with its area, so handle_ must not be used after this. The
    // press is then measured along the fill's area, which has the same width and gives the same
    // 0.25.
    Object::Destroy(handle_->parent()->gameObject());
    slider_->SetHandleRect(nullptr);
    scene_.Idle();
    scene_.Down({150, 100});
    EXPECT_NEAR(slider_->value(), 0.25f, 1e-4f);
}

TEST_F(SelectableTest, ScrollbarHandleFollowsValueAndDrag) {
    Scrollbar* bar = Widget<Scrollbar>("bar", {200, 100}, {200, 20});
    Image* area = scene_.Box("area", {200, 100}, {200, 20}, bar->transform());
    RectTransform* handle = scene_.Box("handle", {200, 100}, {0, 0}, area->transform())->rectTransform();
    // With no extra size the handle covers exactly the span between its anchors.
    handle->SetSizeDelta({0, 0});
    bar->SetHandleRect(handle);
    bar->SetSize(0.5f);
    bar->SetValue(1.0f);
    // The handle starts at value * (1 - size) = 1 * 0.5 and ends one size further on, at 1.
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 1.0f);
    bar->SetNumberOfSteps(3);
    bar->SetValue(0.3f);
    // Three steps allow 0, 0.5 and 1, and 0.3 is nearest to 0.5.
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    // Grab the handle (x 175..225 at value 0.5) and drag it to the left end.
    bar->SetNumberOfSteps(0);
    bar->SetValue(0.5f);
    // Brings the layout up to date first, so the press meets the handle where value 0.5 puts it.
    Canvas::ForceUpdateCanvases();
    scene_.Down({200, 100});
    scene_.Move({120, 100});
    // The handle takes half of the 200 track, leaving 100 of travel. Moving 100 to the left would
    // take the value from 0.5 to -0.5, so it stops at 0.
    scene_.Move({100, 100});
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
    scene_.Up({100, 100});
}

}  // namespace
