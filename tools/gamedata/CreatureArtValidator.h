#pragma once
// Checks the tables against the creature art: every animation the creatures,
// the goods rows (charaAnimes, placeCharaAnimes) and the event rows
// (normalAnimes, tapAnime, effect) play exists on the figure that plays it,
// every event member's body "chara" + animeId exists, and every creature kind
// has its skin ("anime" + id, at least two digits). Figures are checked once
// the art folder exists (before that there is nothing to check against);
// from then on a missing figure is an error, never skipped. Messages name the
// table row or the figure and the animation.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace LocalApplication {

class CreatureArtValidator {
public:
    struct Art {
        // content/anim exists: figures are delivered and checked.
        bool figuresDelivered = false;
        // Figure name (file stem) -> its animation names.
        std::map<std::string, std::set<std::string>> figures;
        // The creature-texture list exists: skins are checked.
        bool skinsDelivered = false;
        std::set<std::string> skins;
    };

    static constexpr const char* kBodyFigure = "chara_normal";
    static constexpr const char* kEffectFigure = "effect";

    // What every ordinary body plays.
    static const std::vector<std::string>& CreatureAnimations();
    // What the "Effect" template plays besides the event rows' effects.
    static const std::vector<std::string>& EffectAnimations();
    // "anime" + the id with at least two digits.
    static std::string SkinName(int kindId);

    // From a content folder: anim/*.json and textures/charatexture.json.
    // Figures that are not readable JSON are reported into errors.
    static Art ReadArt(const std::filesystem::path& contentFolder, std::vector<std::string>& errors);

    // sources: the table sources as GameDataCompiler::ReadSources gives them.
    static std::vector<std::string> Validate(const nlohmann::json& sources, const Art& art);
};

}  // namespace LocalApplication
