#pragma once
// What the garden and the rooms ask of the care scene and the survey window.
// Until care is built no survey window is remembered and the player's
// re-coloured creature has no part icons.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/data/save/CharaHash.h"

namespace LocalApplication {

class CareServices {
public:
    // The creature whose survey window was open when the player left the
    // garden; null when none.
    static std::function<std::shared_ptr<Save::CharaHash>()> currentSurveyChara;
    static std::function<void()> unsetCurrentSurveyChara;
    // The part icons of the player's current re-colouring pattern, in part order.
    static std::function<std::vector<std::shared_ptr<engine::Sprite>>()> mixPatternIcons;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
