#pragma once
// The guests' animation until the sprite-animation player exists: one drawn
// picture on the child sprite renderer for every animation index. A coat
// texture given to cell map 0 replaces the picture with the whole texture,
// standing on the same foot point at the same scale.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class GuestAnimeStandIn : public engine::Behaviour, public IAnimeController {
public:
    // The renderer that shows the picture (a child of the guest).
    engine::Ref<engine::SpriteRenderer> picture;

    void ChangeAnim(const std::string& name, bool randomStart = false) override;
    void ChangeAnim(const std::string& name, std::function<void()> onEnd) override;
    void ChangeAnim(int index, bool randomStart) override;
    void ChangeTex(int cellMapIndex, std::shared_ptr<engine::Texture2D> texture) override;
    // The stand-in has no named animations.
    std::vector<std::string> AnimeNames() const override { return {}; }
    std::string currentAnimName() const override { return {}; }
    int currentAnim() const override { return currentAnim_; }

private:
    int currentAnim_ = -1;
};

}  // namespace LocalApplication
