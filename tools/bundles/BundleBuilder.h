#pragma once
// Builds the entries of the ten bundles from content/ and from what other
// build steps wrote under assets/<bundle>/:
//   spriteatlas   the atlases planned by content/art/sprites.json, each
//                 sprite drawn from content/art/<atlas>/<name>.svg or, while
//                 that art is missing, as a generated tile
//   prefab        one "template" entry per PrefabId name
//   material      content/materials/<name>.json
//   charatexture, goodstexture, titleseason, wrappingtexture
//                 the textures listed in content/textures/<bundle>.json,
//                 drawn from content/textures/<bundle>/<name>.svg or as tiles
//   every bundle  plus each file under assets/<bundle>/ (see BuiltAssets)
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/BundleEntry.h"
#include "tools/bundles/ArtImage.h"
#include "tools/bundles/BuildReport.h"
#include "tools/bundles/SpriteCatalogue.h"

namespace LocalApplication {

class BundleBuilder {
public:
    static constexpr int kMaxPageSide = 2048;
    static constexpr int kPadding = 2;
    static constexpr const char* kBundleNames[] = {"charatexture", "gamedata", "goodstexture", "material",
                                                   "navmesh",      "prefab",   "sound",        "spriteatlas",
                                                   "titleseason",  "wrappingtexture"};

    BundleBuilder(std::filesystem::path contentDir, std::filesystem::path assetsDir);

    // The entries of one of kBundleNames.
    std::vector<engine::BundleEntry> Build(const std::string& bundleName, BuildReport& report) const;

    // One "atlas" entry per planned atlas.
    std::vector<engine::BundleEntry> BuildAtlases(const std::vector<AtlasSpec>& atlases, BuildReport& report) const;
    std::vector<engine::BundleEntry> BuildTextures(const std::string& bundleName, BuildReport& report) const;
    static std::vector<engine::BundleEntry> BuildTemplates(const std::vector<std::string>& names);
    std::vector<engine::BundleEntry> BuildMaterials(BuildReport& report) const;

    // The drawn art at svg when it exists, else a tile (reported as where).
    static ArtImage Picture(const std::filesystem::path& svg, const SpriteSpec& spriteSpec, const std::string& mark,
                            const std::string& where, BuildReport& report);

private:
    std::filesystem::path contentDir_;
    std::filesystem::path assetsDir_;
};

}  // namespace LocalApplication
