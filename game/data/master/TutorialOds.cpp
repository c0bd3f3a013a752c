/*
 * Works out a tutorial page's window size and help picture from its row.
 */
#include "game/data/master/TutorialOds.h"

#include "game/data/master/HelpOds.h"

namespace LocalApplication {

engine::Vector2 TutorialOds::WindowSize() const {
    auto axis = [this](std::size_t i, float fallback) {
        // Each axis falls back on its own: a windowSize of {500} gives 500 by 400.
        return i < windowSize.size() && windowSize[i] > 0 ? windowSize[i] : fallback;
    };
    return {axis(0, DefaultWidth), axis(1, DefaultHeight)};
}

std::optional<SpriteName> TutorialOds::HelpSprite() const { return HelpOds::GetHelpSprite(helpGroup, helpImageNumber); }

}  // namespace LocalApplication
