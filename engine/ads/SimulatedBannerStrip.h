#pragma once
// The simulated banner on the screen: the advert's picture as a strip along
// the top or bottom edge, on its own overlay canvas just under the
// full-screen panel.
#include <memory>

#include "engine/ads/BannerAd.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace engine::ads {

class SimulatedBannerStrip {
public:
    SimulatedBannerStrip(std::shared_ptr<Sprite> picture, BannerPosition position, BannerSize size);
    ~SimulatedBannerStrip();
    SimulatedBannerStrip(const SimulatedBannerStrip&) = delete;
    SimulatedBannerStrip& operator=(const SimulatedBannerStrip&) = delete;

    GameObject* root() const { return root_.get(); }

private:
    Ref<GameObject> root_;
};

}  // namespace engine::ads
