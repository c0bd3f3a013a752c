/*
 * Turns a sprite into four corners around its pivot, which bounds() carries to world space and
 * Render to the screen. Both work from the same corners, so mirroring affects the box and the
 * picture alike.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// Corners of the sprite in the object's space (lower-left, upper-left,
// upper-right, lower-right), mirrored through the pivot for flips.
std::array<Vector3, 4> LocalCorners(const Sprite& s, bool flipX, bool flipY) {
    const float ppu = s.pixelsPerUnit();
    const Vector2 pivot = s.pivot();
    float x0 = -pivot.x / ppu, x1 = (s.rect().width - pivot.x) / ppu;
    float y0 = -pivot.y / ppu, y1 = (s.rect().height - pivot.y) / ppu;
    // The pivot is at zero, so negating mirrors about it: edges at -0.25 and 0.75 become 0.25 and
    // -0.75.
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    return {Vector3(x0, y0, 0.0f), Vector3(x0, y1, 0.0f), Vector3(x1, y1, 0.0f), Vector3(x1, y0, 0.0f)};
}

}  // namespace

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    if (!sprite_) return Bounds(t->position(), Vector3::zero());
    const auto corners = LocalCorners(*sprite_, flipX_, flipY_);
    const Matrix4x4& m = t->localToWorldMatrix();
    // Starts as a point on a real corner; starting at the world origin would stretch the box to
    // include it.
    Bounds b(m.MultiplyPoint3x4(corners[0]), Vector3::zero());
    for (const Vector3& c : corners) b.Encapsulate(m.MultiplyPoint3x4(c));
    return b;
}

void SpriteRenderer::Render(const Camera& camera) {
    if (!sprite_ || !sprite_->texture()) return;
    const auto corners = LocalCorners(*sprite_, flipX_, flipY_);
    // The right-hand matrix applies first: object to world, then world to screen.
    const Matrix4x4 m = camera.worldToScreenMatrix() * transform()->localToWorldMatrix();
    const Vector2 uv0 = sprite_->uvMin(), uv1 = sprite_->uvMax();
    // Same corner order as LocalCorners. The UVs stay with their corners when those are mirrored,
    // which is what flips the picture.
    const Vector2 uvs[4] = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
    const Color32 c = color_;
    RenderVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = m.MultiplyPoint3x4(corners[static_cast<std::size_t>(i)]);
        v[i] = RenderVertex(Vector2(p.x, p.y), c, uvs[i]);
    }
    static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
    RenderDevice::DrawTriangles(sprite_->texture().get(), v, kQuad);
}

}  // namespace engine
