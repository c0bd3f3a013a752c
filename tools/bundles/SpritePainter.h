#pragma once
// Turns a planned sprite into its picture: the SVG source read, its palette
// names expanded, the hidden groups switched off, drawn at the canvas size
// and fitted. A missing source gives a generated tile (listed as where in the
// report's placeholders); a source that names unknown colours or does not
// draw fails the build with the file named.
#include <string>

#include "tools/bundles/ArtImage.h"
#include "tools/bundles/BuildReport.h"
#include "tools/bundles/Palette.h"
#include "tools/bundles/SpritePlan.h"

namespace LocalApplication {

class SpritePainter {
public:
    explicit SpritePainter(const Palette& palette) : palette_(palette) {}

    // The picture and the spriteSpec that fits it (its size after cropping).
    struct Painted {
        ArtImage image;
        SpriteSpec spriteSpec;
    };
    Painted Paint(const PlannedSprite& sprite, const std::string& where, BuildReport& report) const;

    // The source text with display="none" on each <g> whose id is listed;
    // an id the source lacks is an error naming the file.
    static std::string HideGroups(const std::string& svg, const std::vector<std::string>& ids, const std::string& where,
                                  std::vector<std::string>& errors);
    // The SVG with its root's viewBox set to viewBox ("x y w h").
    static std::string WithViewBox(const std::string& svg, const std::string& viewBox);
    static ArtImage Tile(const SpriteSpec& spriteSpec, const std::string& mark);

private:
    const Palette& palette_;
};

}  // namespace LocalApplication
