#pragma once
// The sprite a master row names: from its atlas, or from the default atlases
// when the row names none. Null when the atlas lacks it.
#include <memory>

#include "engine/render/Sprite.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/SpriteName.h"

namespace LocalApplication {

inline std::shared_ptr<engine::Sprite> MasterSprite(const SpriteName& name) {
    return name.atlas.empty() ? ResourceManager::GetSprite(name.name)
                              : ResourceManager::GetSprite(name.atlas, name.name);
}

}  // namespace LocalApplication
