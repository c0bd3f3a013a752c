#pragma once
// UIUtil: an image's sprite again in the current language (see
// SpriteReload), as the language window asks of every localized image.
#include "engine/ui/Image.h"
#include "game/core/SpriteReload.h"

namespace LocalApplication::UIUtil {

inline void ReloadSprite(engine::Image* image) { SpriteReload::Reload(image); }

}  // namespace LocalApplication::UIUtil
