#pragma once
// One parallax layer of a garden: which numbered sprite of the season it
// shows, how fast it follows the camera's pan and where it rests.
#include <string>

#include "engine/core/Vector2.h"
#include "game/core/UtilNumber.h"

namespace LocalApplication {

struct ParallaxData {
    int spriteId = 0;
    engine::Vector2 speed;       // (0, 0) stays in the world, (1, 1) on the screen
    engine::Vector2 defaultPos;
    int order = 0;               // sorting order of the layer's sprite

    // The number as the sprite names write it, at least two digits.
    std::string SpriteId() const {
        return Util::ZeroPadded(spriteId, 2);
    }
    engine::Vector2 Speed() const { return speed; }
    engine::Vector2 DefaultPosition() const { return defaultPos; }
    int Order() const { return order; }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("spriteId", self.spriteId);
        v("speed", self.speed);
        v("defaultPos", self.defaultPos);
        v("order", self.order);
    }
};

}  // namespace LocalApplication
