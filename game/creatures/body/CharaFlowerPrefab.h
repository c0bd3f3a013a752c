#pragma once
// The template "CharaFlower": one flower's sprite, made at scale zero so that
// it grows in when it shows; the creature adds the flower component.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class CharaFlowerPrefab {
public:
    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
