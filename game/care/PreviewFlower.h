#pragma once
// A flower on the large creature of the care scene. It plays what each care
// record did to its hole: a cut lifts and fades the bloom, an undone
// planting shrinks away, a restored flower pops back.
#include <memory>

#include "engine/core/Vector3.h"
#include "game/creatures/body/CharaFlower.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace LocalApplication {

class ICareMenu;

class PreviewFlower : public CharaFlower {
public:
    static constexpr float CutTime = 1.0f;
    static constexpr float CutRise = 30.0f;
    static constexpr float PopTime = 0.3f;
    static constexpr float ShrinkTime = 0.1f;

    // Where to return after a cut animation; zero when none is pending.
    engine::Vector3 basePos = engine::Vector3::zero();

    // Shows what record did to this flower's hole; null only puts the
    // flower back in place.
    void Care(const ICareMenu* record);
    void CutTween();
    // Shows sprite with a pop (or the flower's own appearance when hidden).
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace LocalApplication
