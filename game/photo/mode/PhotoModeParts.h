#pragma once
// Pieces photo mode's windows share: releasing a shot's texture, a picture
// in its frame, the "do not show again" box and a panel's back button.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication::PhotoModeParts {

// Drops the flow's reference at once, so a shot no one keeps is freed now
// (pixels and drawing copy) rather than with the scene.
void Release(std::shared_ptr<engine::Texture2D>& texture);

// The picture with its longer side at 300 units, centred 185 units below
// the window's top edge, over "picture_frame" 10 units larger.
void ShowFramedPicture(std::shared_ptr<engine::Texture2D> texture, engine::Transform* window);

// The tick box with its label, a quarter across the window; ticked follows
// the box.
void ShowNeverAgainBox(engine::Transform* window, const std::shared_ptr<bool>& ticked);

// "back_button" at the lower-left corner of a panel's content.
engine::GameObject* ShowBackButton(engine::GameObject* content, std::function<void()> action);

}  // namespace LocalApplication::PhotoModeParts
