#pragma once
// The template "MainCanvas": the UI root of a scene. An overlay canvas
// tagged "MainCanvas" with a canvas group (the alpha of all UI) and, filling
// it, the content root "SafeArea" under which the windows go.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class MainCanvasPrefab {
public:
    static constexpr const char* kName = "MainCanvas";
    static constexpr const char* kSafeAreaName = "SafeArea";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
