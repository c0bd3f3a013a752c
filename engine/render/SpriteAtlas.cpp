/*
 * Keeps sprites in a map for lookup by name, beside a list of names that remembers the order of
 * first adding.
 */
#include "engine/render/SpriteAtlas.h"

namespace engine {

void SpriteAtlas::Add(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return;
    auto [it, inserted] = sprites_.insert_or_assign(sprite->name(), sprite);
    // Replacing a sprite keeps its old place and adds no second name, so each listed name has one
    // map entry for GetSprites.
    if (inserted) order_.push_back(sprite->name());
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    if (it == sprites_.end()) return nullptr;
    return std::make_shared<Sprite>(*it->second);
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    out.reserve(order_.size());
    for (const auto& n : order_) out.push_back(std::make_shared<Sprite>(*sprites_.at(n)));
    return out;
}

}  // namespace engine
