#pragma once
// The template "DefaultScrollView" of every list: the background image on
// the root; below it the scroll controller (an invisible touch catcher of
// the root's size) with a masked viewport, the content anchored and pivoted
// at the viewport's top-left corner (so that its position (0, 0) shows the
// first cell), and the two scrollbars as ScrollbarCheckers: the
// horizontal one along the bottom on "scroll_bar1", the vertical one along
// the right edge on "scroll_bar2", both with a "scroll_slider" handle.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultScrollViewPrefab {
public:
    static constexpr const char* kName = "DefaultScrollView";
    static constexpr const char* kScrollName = "Scroll View";
    static constexpr const char* kViewportName = "Viewport";
    static constexpr const char* kContentName = "Content";
    static constexpr const char* kHorizontalBarName = "Scrollbar Horizontal";
    static constexpr const char* kVerticalBarName = "Scrollbar Vertical";
    static constexpr const char* kSlidingAreaName = "Sliding Area";
    static constexpr const char* kHandleName = "Handle";
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 800.0f;
    static constexpr float kBarSize = 35.0f;

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
