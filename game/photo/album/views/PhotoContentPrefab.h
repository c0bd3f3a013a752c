#pragma once
// The template "PhotoContent": an album cell's frame, square thumbnail,
// pin, label plate, favourite, new and selection marks and its button, with
// the component's fields pointing at them.
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

namespace LocalApplication {

class PhotoContentPrefab {
public:
    static constexpr const char* kName = "PhotoContent";
    static constexpr const char* kFrameSprite = "photo_frame";
    static constexpr const char* kPinSprite = "frame_pin";
    static constexpr const char* kLabelSprite = "album_list_2";
    static constexpr const char* kBestShotSprite = "favorite_icon";
    static constexpr const char* kNewSprite = "motimononew";
    static constexpr const char* kSelectingSprite = "toggle_check";
    static constexpr engine::Vector2 kCellSize{240.0f, 230.0f};
    static constexpr float kThumbnailSide = 170.0f;
    static constexpr int kLabelFontSize = 18;

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
