// The slider and the scrollbar share their axis and drag code; these cases
// run it in every direction (the left-to-right ones are in SelectableTest).
#include <gtest/gtest.h>

#include "PointerScene.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

using namespace engine;
using uitest::PointerScene;

namespace {

using Direction = RangeSelectable::Direction;

// A 200 x 200 widget centred at (200, 200): its track runs from 100 to 300
// on either axis.
class RangeSelectableTest : public ::testing::Test {
protected:
    template <typename T>
    T* Widget(RectTransform*& area, RectTransform*& part, Vector2 partSize) {
        Image* root = scene_.Box("widget", {200, 200}, {200, 200});
        area = scene_.Box("area", {200, 200}, {200, 200}, root->transform())->rectTransform();
        part = scene_.Box("part", {200, 200}, partSize, area)->rectTransform();
        // Placed by its anchors alone.
        part->SetAnchoredPosition({0, 0});
        return root->gameObject()->template AddComponent<T>();
    }

    PointerScene scene_;
};

struct DirectionCase {
    Direction direction;
    int axis;
    bool reversed;
    Vector2 pressAtQuarter;  // a quarter of the way along the value
};

const DirectionCase kDirections[] = {
    {Direction::LeftToRight, 0, false, {150, 200}},
    {Direction::RightToLeft, 0, true, {250, 200}},
    {Direction::BottomToTop, 1, false, {200, 150}},
    {Direction::TopToBottom, 1, true, {200, 250}},
};

TEST_F(RangeSelectableTest, SliderPlacesAndReadsTheValueAlongItsDirection) {
    RectTransform* area = nullptr;
    RectTransform* handle = nullptr;
    Slider* slider = Widget<Slider>(area, handle, {0, 0});
    slider->SetHandleRect(handle);
    for (const DirectionCase& c : kDirections) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        slider->SetDirection(c.direction);
        slider->SetValue(0.25f);
        const float along = c.reversed ? 0.75f : 0.25f;
        EXPECT_FLOAT_EQ(handle->anchorMin()[c.axis], along);
        EXPECT_FLOAT_EQ(handle->anchorMax()[c.axis], along);
        EXPECT_FLOAT_EQ(handle->anchorMin()[1 - c.axis], 0.0f);
        EXPECT_FLOAT_EQ(handle->anchorMax()[1 - c.axis], 1.0f);

        slider->SetValue(1.0f);
        Canvas::ForceUpdateCanvases();
        scene_.Down(c.pressAtQuarter);
        EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
        scene_.Up(c.pressAtQuarter);
    }
}

TEST_F(RangeSelectableTest, ScrollbarHandleSpansItsSizeAndFollowsTheDrag) {
    RectTransform* area = nullptr;
    RectTransform* handle = nullptr;
    Scrollbar* bar = Widget<Scrollbar>(area, handle, {0, 0});
    bar->SetHandleRect(handle);
    bar->SetSize(0.5f);
    for (const DirectionCase& c : kDirections) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        bar->SetDirection(c.direction);
        // 0.2 of the half of the track the handle travels.
        bar->SetValue(0.2f);
        const float from = c.reversed ? 0.4f : 0.1f;
        EXPECT_FLOAT_EQ(handle->anchorMin()[c.axis], from);
        EXPECT_FLOAT_EQ(handle->anchorMax()[c.axis], from + 0.5f);
        EXPECT_FLOAT_EQ(handle->anchorMin()[1 - c.axis], 0.0f);
        EXPECT_FLOAT_EQ(handle->anchorMax()[1 - c.axis], 1.0f);
        bar->SetValue(0.5f);

        // Grab the middle of the handle (the track's centre) and drag it a
        // quarter of the track towards the start of the value.
        Canvas::ForceUpdateCanvases();
        const Vector2 towardsStart = c.reversed ? Vector2(c.axis == 0 ? 50 : 0, c.axis == 1 ? 50 : 0)
                                                : Vector2(c.axis == 0 ? -50 : 0, c.axis == 1 ? -50 : 0);
        scene_.Down({200, 200});
        scene_.Move(Vector2(200, 200) + towardsStart * 0.5f);
        scene_.Move(Vector2(200, 200) + towardsStart);
        EXPECT_NEAR(bar->value(), 0.0f, 1e-3f);
        scene_.Up(Vector2(200, 200) + towardsStart);
    }
}

}  // namespace
