#pragma once
// The template "PresentContent": a present box cell's plate, icons, name,
// date and its three buttons, with the component's fields pointing at them.
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

namespace LocalApplication {

class PresentContentPrefab {
public:
    static constexpr const char* kName = "PresentContent";
    static constexpr const char* kPlateSprite = "window_white";
    static constexpr const char* kReceiveSprite = "icon_uketoru";
    static constexpr const char* kPreviewSprite = "icon_off_waku";
    static constexpr const char* kDeleteSprite = "photo_delete";
    static constexpr const char* kPreviewLabel = "プレビュー";
    static constexpr engine::Vector2 kCellSize{480.0f, 180.0f};
    static constexpr int kIconCount = 5;

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
