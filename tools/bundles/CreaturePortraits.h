#pragma once
// Pictures of every creature kind for the default atlas, drawn from the
// creature family's kind sources rather than copied by hand: each entry of
// sprites.json's "portraits" names a prefix, a pose and the look
// (`{"prefix": "preview_", "pose": "idle", "size": [480, 368]}`, with an
// optional "area" [x, y, w, h] of the pose's canvas to draw), and every
// kind becomes "<prefix><id>", the id written with at least two digits the
// way the game formats it ("preview_05", "icon107", "icon-1" for -1).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/bundles/SpritePlan.h"

namespace LocalApplication {

class CreaturePortraits {
public:
    // The creature family planned on one canvas look.
    using PlanFamily = std::function<AtlasPlan(const SpriteSpec& look)>;

    // The portraits of every entry; defaults are the catalogue's "default"
    // fields, which an entry's own fields override.
    static std::vector<PlannedSprite> Plan(const nlohmann::json& portraits, const nlohmann::json& defaults,
                                           const PlanFamily& planFamily, std::vector<std::string>& errors);
    // printf's "%02d": -1 -> "-1", 5 -> "05", 107 -> "107".
    static std::string KindId(int kindId);
};

}  // namespace LocalApplication
