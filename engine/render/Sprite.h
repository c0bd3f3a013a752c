#pragma once
// A rectangle of a texture drawn as a unit: pivot, pixels per unit and the
// four borders of nine-slicing. Sprites are shared as std::shared_ptr; an
// atlas hands out copies, so renaming one does not rename the atlas entry.
#include <memory>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    // rect: texture pixels (origin lower-left); pivot: fraction of the rect
    // (0.5, 0.5 is the centre); border: left, bottom, right, top in pixels.
    // Null when texture is null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {});

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // In texture pixels.
    const Rect& rect() const { return rect_; }
    const Rect& textureRect() const { return rect_; }
    // In pixels from the rect's lower-left corner, as the familiar API gives it.
    Vector2 pivot() const { return {pivotFraction_.x * rect_.width, pivotFraction_.y * rect_.height}; }
    Vector2 pivotFraction() const { return pivotFraction_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // left, bottom, right, top in pixels.
    Vector4 border() const { return border_; }
    // Local-space box of the sprite in world units (z size 0.2 as sprites report).
    Bounds bounds() const;
    // UVs of the rect's corners: min (lower-left) and max (upper-right).
    Vector2 uvMin() const;
    Vector2 uvMax() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivotFraction_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::string name_;
};

}  // namespace engine
