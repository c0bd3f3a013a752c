#pragma once
// A named set of sprites (usually cut from shared textures). GetSprite gives
// a fresh copy each time, which the caller may rename or keep.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    int spriteCount() const { return static_cast<int>(order_.size()); }

    // Adds or replaces the sprite under its name.
    void Add(const std::shared_ptr<Sprite>& sprite);
    bool CanBindTo(const std::string& spriteName) const { return sprites_.count(spriteName) != 0; }
    // A copy of the sprite of that name (named like it); null when absent.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    // Copies of every sprite, in the order they were added.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;

private:
    std::string name_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::vector<std::string> order_;
};

}  // namespace engine
