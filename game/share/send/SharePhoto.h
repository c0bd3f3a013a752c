#pragma once
// The off-screen rig that renders a gift's pictures: the gift picture (the
// scene's camera view over the wrapping background) and the card (that
// picture with the gift's name on it). Its camera sees only the rig's layer
// and draws only when a shot asks; the rig stays inactive in between.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace LocalApplication {

class SharePhoto : public engine::Behaviour {
public:
    // Twice the 300 x 225 of an album photo.
    static constexpr int scale = 2;
    static constexpr int Width = 300 * scale;
    static constexpr int Height = 225 * scale;
    // No other camera of the share scene draws this layer.
    static constexpr int PhotoLayer = 12;

    // Set by Create.
    engine::Ref<engine::RawImage> photoCard;
    engine::Ref<engine::RawImage> charaImage;
    engine::Ref<engine::RawImage> backgroundImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Camera> photoCamera;

    // The rig as a root object, inactive.
    static SharePhoto* Create(engine::Transform* parent);

    // The creature (or wrapping) view over the background; a new Width x
    // Height texture owned by the caller, null when nothing could be drawn.
    engine::Task<std::shared_ptr<engine::Texture2D>> PhotoAsync(std::shared_ptr<engine::Texture> chara,
                                                               std::shared_ptr<engine::Texture> background);
    // The picture with the name (already shaped for its direction) over
    // it, shown as typed.
    engine::Task<std::shared_ptr<engine::Texture2D>> CreateCardAsync(const std::string& name,
                                                                    std::shared_ptr<engine::Texture> picture);

private:
    engine::Task<std::shared_ptr<engine::Texture2D>> ShotAsync(engine::GameObject* target);
};

}  // namespace LocalApplication
