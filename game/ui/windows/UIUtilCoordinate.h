#pragma once
// UIUtil: between world, screen and main-canvas coordinates, and sprite
// markers drawn in the world at the size the canvas would show them.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication::UIUtil {

// The world point on the main canvas, in canvas units from the screen's
// centre. Without a camera the main camera; without that (0, 0).
engine::Vector2 WorldPos2ScreenPos(engine::Vector3 worldPos, engine::Camera* camera = nullptr);
// The world-space rectangle from the target's lower-left corner to its
// upper-right one; empty for none.
engine::Rect GetUIRect(engine::RectTransform* target);
// (s, s, 1): the scale at which a world sprite under the main camera looks
// as large as the sprite at its pixel size on the main canvas. (1, 1, 1)
// without a sprite or camera.
engine::Vector3 SpriteScaleToUguiScale(const engine::Sprite* sp);
// The same for an object under a parent of that scale.
engine::Vector3 SpriteScaleToUguiScale(const engine::Sprite* sp, engine::Vector3 parentScale);

}  // namespace LocalApplication::UIUtil
