#pragma once
// The creature atlas "Chara", decided by the master tables: every kind of
// hedgehog.json and every chara of eventCharas.json, in every pose of
// families/creature/poses.json, as "<kind id>_<pose>" ("m1_<pose>" for the
// player's own kind -1). A pose is drawn from families/creature/<pose>.svg,
// or the kind's own families/creature/<kind id>/<pose>.svg; the slots "body"
// and "pattern" take the kind's palette bases from kinds.json. A kind with no
// colours there is drawn as tiles and listed like missing art.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/bundles/Palette.h"
#include "tools/bundles/SpritePlan.h"

namespace LocalApplication {

class CreatureFamily {
public:
    static constexpr const char* kAtlas = "Chara";
    // The poses drawn while poses.json does not exist yet.
    static constexpr const char* kBasicPoses[] = {"idle", "walk", "sit", "sleep", "eat", "happy", "carried"};

    struct Tables {
        nlohmann::json hedgehogs;    // rows of hedgehog.json
        nlohmann::json eventCharas;  // rows of eventCharas.json
        nlohmann::json kinds;        // kinds.json: {"<id>": {"body", "pattern"}}
        nlohmann::json poses;        // poses.json: ["idle", ...]
    };

    static AtlasPlan Plan(const Tables& tables, const std::filesystem::path& sourceFolder, const SpriteSpec& look,
                          const Palette& palette, std::vector<std::string>& errors);
    // "m1" for -1, else the number.
    static std::string KindName(int kindId);
};

}  // namespace LocalApplication
