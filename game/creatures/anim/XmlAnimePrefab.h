#pragma once
// The "XmlAnime" template: a mesh-animation player with its mesh, renderer
// and touch box, playing the sample asset of the creature-texture bundle.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/creatures/anim/XmlAnimeData.h"

namespace LocalApplication {

class XmlAnimePrefab {
public:
    static constexpr const char* kSampleAsset = "xmlanime_sample";

    // The object with its parts; the player starts with the frame after.
    static engine::GameObject* Build(engine::Transform* parent, std::shared_ptr<const XmlAnimeData> data,
                                     std::vector<std::shared_ptr<engine::Texture2D>> textures);
    // From the bundle; a missing or refused asset gives a player that draws
    // nothing (logged once).
    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
