#pragma once
// The template "DefaultSlider", in the hierarchy order the slider builder
// relies on: the bar "sound_bar" with the slider on the root; the fill
// area (first child) holding the filled bar "sound_slider"; the handle
// area holding the knob "tumami"; and a foreground picture, switched off
// until a builder gives it one.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultSliderPrefab {
public:
    static constexpr const char* kName = "DefaultSlider";
    static constexpr const char* kFillAreaName = "Fill Area";
    static constexpr const char* kFillName = "Fill";
    static constexpr const char* kHandleAreaName = "Handle Slide Area";
    static constexpr const char* kHandleName = "Handle";
    static constexpr const char* kForegroundName = "Foreground";
    static constexpr float kWidth = 400.0f;
    static constexpr float kHeight = 40.0f;
    static constexpr float kHandleSize = 48.0f;

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
