#pragma once
// The plan of the sprite atlases, from content/art/sprites.json and the
// names of ImageId:
//   "default": the look of a sprite no rule matches,
//   "rules": [{"prefix": ...} or {"name": ...} with "size", "scale", "pivot",
//            "border"], the first match applies,
//   "sprites": {name: fields} on top of the rule, for single sprites,
//   "language": names whose picture holds text: they go into "ja" and "en"
//               instead of "atlas",
//   "atlases": {atlasName: {"size"..., "sprites": [...]}} for the named
//              atlases whose names are not ImageId's; each sprite is a name,
//              or {"name": ..., "size"..., "scale"..., "pivot"..., "border"...}
//              whose fields override the atlas's for that sprite.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/bundles/SpriteSpec.h"

namespace LocalApplication {

struct AtlasSpec {
    std::string name;
    std::vector<SpriteSpec> sprites;
};

class SpriteCatalogue {
public:
    static constexpr const char* kDefaultAtlas = "atlas";
    static constexpr const char* kLanguageAtlases[] = {"ja", "en"};

    // Every image name lands in exactly one of "atlas" or both language
    // atlases. Problems (unknown names, bad fields) are added to errors.
    static std::vector<AtlasSpec> Plan(const nlohmann::json& catalogue, const std::vector<std::string>& imageNames,
                                       std::vector<std::string>& errors);
    // Applies the fields of j ("size", "scale", "pixelsPerUnit", "pivot",
    // "border") to spriteSpec.
    static void ApplyFields(const nlohmann::json& j, SpriteSpec& spriteSpec, std::vector<std::string>& errors);
};

}  // namespace LocalApplication
