#pragma once
// The template "PresentPreview" and the parcel templates "wrapping_0" ..
// "wrapping_7". The preview sits far from every scene's own world, so the
// scene cameras, which draw layer 13 too, never meet it; only its camera
// looks there.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace LocalApplication {

class PresentPreviewPrefab {
public:
    // Where the preview's own world stands.
    static constexpr engine::Vector3 Origin{-5000.0f, -5000.0f, 0.0f};
    // Preview-space height of the floor both the creature and the parcel
    // stand on.
    static constexpr float FloorY = 8.5f;
    // The camera's view: 4:3 like the picture, the floor near its foot.
    static constexpr float CameraSize = 2.3f;
    static constexpr float CameraY = FloorY + 2.1f;
    static constexpr float CameraZ = -100.0f;
    // The body figure's units (96 to a creature) are 1/32 of a world unit.
    static constexpr float CharaScale = 1.0f / 32.0f;
    // Parcel figures share the body's units; after the 0.513 fit they stand
    // about 2.9 world units wide.
    static constexpr float WrappingScale = 1.0f / 30.0f;

    static engine::GameObject* Create(engine::Transform* parent);
    // A parcel figure with its cell maps' textures found in the creature or
    // the wrapping bundle; null without the figure.
    static engine::GameObject* CreateWrapping(const std::string& name, engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
