#pragma once
// The creatures on the title: three ordinary bodies in the kinds' skins on
// the meadow of the title art, each playing one of its animations.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"

namespace LocalApplication {

class TitleCharacters {
public:
    // Makes them under parent (world units: a hundredth of the canvas's);
    // each entry restarts that creature's animation at a random frame.
    static std::vector<std::function<void()>> Make(engine::Transform* parent);
};

}  // namespace LocalApplication
