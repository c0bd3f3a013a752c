#pragma once
// The body templates: "chara_normal", the figure every ordinary kind shares,
// and "chara" + number, the bodies of the visiting event creatures. A body is
// the figure's root with its parts; a body whose figure is missing is not
// made (null).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class CharaBodyPrefab {
public:
    static constexpr const char* NormalBody = "chara_normal";
    // The event bodies the template names cover: "chara0" .. "chara15".
    static constexpr int EventBodyCount = 16;

    static engine::GameObject* CreateNormal(engine::Transform* parent);
    static std::string EventBodyName(int animeId);
    static void Register();
};

}  // namespace LocalApplication
