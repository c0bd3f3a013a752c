#pragma once
// Builds the entries of the ten bundles from content/ and from what other
// build steps wrote under assets/<bundle>/:
//   spriteatlas   the atlases planned by content/art/sprites.json (each
//                 sprite drawn from content/art/<atlas>/<name>.svg) and the
//                 flower and creature families (FlowerFamily,
//                 CreatureFamily); art not drawn yet is a generated tile
//   prefab        one "template" entry per PrefabId name
//   material      content/materials/<name>.json
//   charatexture, goodstexture, titleseason, wrappingtexture
//                 the textures listed in content/textures/<bundle>.json,
//                 drawn from content/textures/<bundle>/<name>.svg or as tiles
//   every bundle  plus each file under assets/<bundle>/ (see BuiltAssets)
// Every SVG names its colours from content/art/palette.json.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/BundleEntry.h"
#include "tools/bundles/ArtImage.h"
#include "tools/bundles/BuildReport.h"
#include "tools/bundles/Palette.h"
#include "tools/bundles/SpritePainter.h"
#include "tools/bundles/SpritePlan.h"

namespace LocalApplication {

class BundleBuilder {
public:
    static constexpr int kMaxPageSide = 2048;
    static constexpr int kPadding = 2;
    static constexpr const char* kBundleNames[] = {"charatexture", "gamedata", "goodstexture", "material",
                                                   "navmesh",      "prefab",   "sound",        "spriteatlas",
                                                   "titleseason",  "wrappingtexture"};

    BundleBuilder(std::filesystem::path contentDir, std::filesystem::path assetsDir);

    // The entries of one of kBundleNames. For "spriteatlas", contactSheet
    // (when given) receives the PNG of every sprite drawn.
    std::vector<engine::BundleEntry> Build(const std::string& bundleName, BuildReport& report,
                                           std::vector<std::uint8_t>* contactSheet = nullptr) const;

    // Every atlas to draw: the catalogue's, then the flowers', then the
    // creatures'.
    std::vector<AtlasPlan> PlanAtlases(const nlohmann::json& catalogue, const Palette& palette,
                                       BuildReport& report) const;

    struct PaintedAtlas {
        std::string name;
        std::vector<SpritePainter::Painted> sprites;
    };
    // Draws every sprite (on several threads; the result does not depend on
    // how many).
    static std::vector<PaintedAtlas> PaintAtlases(const std::vector<AtlasPlan>& plans, const Palette& palette,
                                                  BuildReport& report);
    // One "atlas" entry per atlas, packed onto pages.
    static std::vector<engine::BundleEntry> EncodeAtlases(const std::vector<PaintedAtlas>& atlases,
                                                          BuildReport& report);
    static ArtImage ContactSheetOf(const std::vector<PaintedAtlas>& atlases);

    // The textures of content/textures/<bundleName>.json: each drawn from
    // its own SVG, from "source" (a path inside content/), or, with
    // "creatureSkin": kind id, composed from that kind's poses (CreatureSkin).
    std::vector<engine::BundleEntry> BuildTextures(const std::string& bundleName, BuildReport& report) const;
    static std::vector<engine::BundleEntry> BuildTemplates(const std::vector<std::string>& names);
    std::vector<engine::BundleEntry> BuildMaterials(BuildReport& report) const;

private:
    std::optional<Palette> LoadPalette(BuildReport& report) const;
    // The creature family (every kind of the tables in every pose) on canvas look.
    AtlasPlan PlanCreatures(const SpriteSpec& look, const Palette& palette, BuildReport& report) const;
    // The kind pictures of the catalogue's "portraits" (CreaturePortraits),
    // added to the default atlas.
    void AddPortraits(const nlohmann::json& catalogue, const Palette& palette, std::vector<AtlasPlan>& plans,
                      BuildReport& report) const;
    // The poses of one kind, in pose order, to paint as the skin where.
    static std::optional<AtlasPlan> SkinPoses(const AtlasPlan& creatures, int kindId, const std::string& where,
                                              BuildReport& report);

    std::filesystem::path contentDir_;
    std::filesystem::path assetsDir_;
};

}  // namespace LocalApplication
