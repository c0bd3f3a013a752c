#pragma once
// The template "BlackPanel", under every modal window: a full-size image
// (dimmed by the panel builder) with a button for clicks on the panel, tagged
// "UiPanel" for the back key, and one stretched child "Content" that keeps to
// the safe area and holds the window.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class BlackPanelPrefab {
public:
    static constexpr const char* kName = "BlackPanel";
    static constexpr const char* kContentName = "Content";
    static constexpr const char* kTag = "UiPanel";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
