#pragma once
// What the atlas build is asked to draw: every sprite with its look and the
// source that draws it. Single sprites name their own SVG; family members
// share one source and differ by colour slots and hidden groups.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/bundles/Palette.h"
#include "tools/bundles/SpriteSpec.h"

namespace LocalApplication {

struct PlannedSprite {
    // How a rendered canvas becomes the sprite.
    enum class Fit {
        Canvas,       // the canvas as drawn
        CropToArt,    // the canvas cut below its lowest drawn row (a flower ends where its stem does)
        SquareIcon,   // cut like CropToArt, then fitted into a square of the canvas width
    };

    SpriteSpec spriteSpec;  // size = the canvas the source is drawn on
    std::filesystem::path source;
    Palette::Slots slots;
    std::vector<std::string> hiddenGroups;  // ids of <g> elements not drawn
    Fit fit = Fit::Canvas;
    // When set, the part of the source's canvas to draw ("x y w h"), in place
    // of its own viewBox: a close-up of a shared drawing.
    std::string viewBox;
    std::string mark;  // small text under a tile's name (the language of ja/en)
};

struct AtlasPlan {
    std::string name;
    std::vector<PlannedSprite> sprites;
};

}  // namespace LocalApplication
