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
    // The ordinary body draws under everything else of its creature: the
    // flowers on its back sort between -50 and 50 by their holes (and a
    // gift's ribbon at 0). The visitors carry no flowers and keep 0, so the
    // event goods' own layers sort them.
    static constexpr int BodySortingOrder = -100;

    static engine::GameObject* CreateNormal(engine::Transform* parent);
    static std::string EventBodyName(int animeId);
    static void Register();
};

}  // namespace LocalApplication
