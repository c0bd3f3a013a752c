/*
 * Holds the sprite, tint and mirror flags, which bounds() and Render read afresh on each call, so
 * a setter needs no refresh step after it.
 */
#pragma once
// Draws a sprite at its object, tinted and optionally mirrored.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }

    Bounds bounds() const override;
    void Render(const Camera& camera) override;

private:
    // May be null: Render then draws nothing and bounds() is a zero-size box at the object's
    // position.
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
