/*
 * Creates one image on an overlay canvas and ties its life to this object: constructing it shows
 * the strip and destroying it takes the strip away.
 */
#include "engine/ads/SimulatedBannerStrip.h"

#include <utility>

#include "engine/ads/AdOverlayCanvas.h"
#include "engine/ads/SimulatedAdPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ads {

SimulatedBannerStrip::SimulatedBannerStrip(std::shared_ptr<Sprite> picture, BannerPosition position,
                                           BannerSize size) {
    // One below the full-screen panel, so an open advert covers the banner.
    GameObject* go = CreateAdOverlayCanvas("SimulatedBanner", SimulatedAdPanel::kSortingOrder - 1);
    root_ = go;

    // The same value serves as anchor and pivot, so the strip lies inside the screen. At the top
    // it is 1, and a height of 50 reaches downward from the edge; at the bottom it is 0 and
    // reaches upward.
    const float edge = position == BannerPosition::Top ? 1.0f : 0.0f;
    auto* strip = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Strip", go->transform())->transform());
    strip->SetAnchorMin({0.5f, edge});
    strip->SetAnchorMax({0.5f, edge});
    strip->SetPivot({0.5f, edge});
    strip->SetSizeDelta({static_cast<float>(size.width), static_cast<float>(size.height)});
    strip->SetAnchoredPosition({0, 0});
    auto* image = strip->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(picture));
}

SimulatedBannerStrip::~SimulatedBannerStrip() {
    if (GameObject* go = root_.get()) Object::Destroy(go);
}

}  // namespace engine::ads
