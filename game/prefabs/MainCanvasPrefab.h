#pragma once
// The template "MainCanvas": the UI root of a scene. An overlay canvas
// tagged "MainCanvas" with a canvas group (the alpha of all UI) and a ray
// caster (touches on UI), the content root "SafeArea" filling it and fitted
// to the safe area, and under that the default UI root "UiRoot", stretched
// over it: the parent of every builder shown without one.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class MainCanvasPrefab {
public:
    static constexpr const char* kName = "MainCanvas";
    static constexpr const char* kSafeAreaName = "SafeArea";
    static constexpr const char* kUiRootName = "UiRoot";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
