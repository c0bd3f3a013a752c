/*
 * Builds sprites over a shared texture and derives their local box and texture coordinates on
 * demand from the stored rectangle, pivot and scale.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

// A pixelsPerUnit of zero or less becomes 100, since bounds() divides by it.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivotFraction_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      border_(border) {}

// The pivot sits at the local origin: a 100 x 50 rect at 100 pixels per unit with pivot (0, 0) is
// centred at (0.5, 0.25).
Bounds Sprite::bounds() const {
    const Vector2 size = rect_.size() / pixelsPerUnit_;
    const Vector2 centre = (Vector2(0.5f, 0.5f) - pivotFraction_) * size;
    return Bounds(Vector3(centre.x, centre.y, 0.0f), Vector3(size.x, size.y, 0.2f));
}

Vector2 Sprite::uvMin() const {
    if (!texture_) return {};
    return {rect_.xMin() / texture_->width(), rect_.yMin() / texture_->height()};
}

Vector2 Sprite::uvMax() const {
    if (!texture_) return {};
    return {rect_.xMax() / texture_->width(), rect_.yMax() / texture_->height()};
}

}  // namespace engine
