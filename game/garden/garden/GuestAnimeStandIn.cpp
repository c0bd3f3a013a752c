#include "game/garden/garden/GuestAnimeStandIn.h"

namespace LocalApplication {

// A name the layer does not have plays nothing, and the stand-in has none.
void GuestAnimeStandIn::ChangeAnim(const std::string&, bool) { currentAnim_ = -1; }

void GuestAnimeStandIn::ChangeAnim(const std::string&, std::function<void()>) { currentAnim_ = -1; }

void GuestAnimeStandIn::ChangeAnim(int index, bool) { currentAnim_ = index < 0 ? -1 : index; }

void GuestAnimeStandIn::ChangeTex(int cellMapIndex, std::shared_ptr<engine::Texture2D> texture) {
    if (cellMapIndex != 0 || !texture || !picture) return;
    const auto& drawn = picture->sprite();
    // The coat keeps the drawn picture's scale and foot point.
    const float pixelsPerUnit = drawn ? drawn->pixelsPerUnit() : 100.0f;
    const engine::Vector2 pivot = drawn ? drawn->pivotFraction() : engine::Vector2{0.5f, 0.0f};
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto coat = engine::Sprite::Create(std::move(texture), whole, pivot, pixelsPerUnit);
    if (coat) picture->SetSprite(std::move(coat));
}

}  // namespace LocalApplication
