/*
 * Draws a sprite into the object's rectangle and reports the sizes it wants from a layout. Setters
 * mark the graphic dirty only when a value really changes, and OnPopulateMesh then rebuilds the
 * whole mesh from the current fields. Simple images are one quad, sliced and tiled ones a three by
 * three arrangement of pieces, and filled ones a cut quad or a set of polygons from RadialFill.
 * Sprite pixels become canvas units by dividing by pixelsPerUnit, in layout sizes and mesh borders
 * alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Beyond this many tiles per axis the tiles are enlarged, so that a tiny
// sprite over a huge rectangle cannot flood the mesh.
constexpr int kMaxTilesPerAxis = 100;

// One piece along a single axis. Horizontal and vertical pieces are cut separately and combined
// into quads by AddGrid.
struct Span {
    float p0, p1;  // positions
    float u0, u1;  // uvs
};

// Pieces of [p0, p1] covered by tiles of length tile (0: one stretched
// piece), the last one cut short with its uv.
std::vector<Span> Tiles(float p0, float p1, float tile, float u0, float u1) {
    std::vector<Span> out;
    // A border of zero width gives no pieces, and so no quads.
    if (p1 <= p0) return out;
    if (tile <= 0.0f) return {{p0, p1, u0, u1}};
    // A length of 1000 with tiles of 5 would need 200 pieces; the tile grows to 10, which makes
    // 100.
    tile = std::max(tile, (p1 - p0) / kMaxTilesPerAxis);
    // The small margin stops accumulated rounding from adding a sliver of a tile at the end.
    for (float p = p0; p < p1 - 1e-4f; p += tile) {
        float end = std::min(p + tile, p1);
        // Tiles of 40 over a length of 100 give 0-40, 40-80 and 80-100; the last shows half of the
        // uv range, so the picture is cut and not squeezed.
        out.push_back({p, end, u0, u0 + (u1 - u0) * (end - p) / tile});
    }
    return out;
}

void AddGrid(VertexHelper& vh, const std::vector<Span>& xs, const std::vector<Span>& ys, Color32 c) {
    for (const Span& y : ys) {
        for (const Span& x : xs) vh.AddRectQuad({x.p0, y.p0}, {x.p1, y.p1}, {x.u0, y.u0}, {x.u1, y.u1}, c);
    }
}

}  // namespace

void Image::Changed() { SetAllDirty(); }

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    Changed();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == overrideSprite_) return;
    overrideSprite_ = std::move(sprite);
    Changed();
}

void Image::SetType(Type t) { if (t != type_) { type_ = t; Changed(); } }
void Image::SetPreserveAspect(bool on) { if (on != preserveAspect_) { preserveAspect_ = on; Changed(); } }
void Image::SetFillCenter(bool on) { if (on != fillCenter_) { fillCenter_ = on; Changed(); } }
void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    // The origin number names a different edge or corner in each method, so the old one is not
    // carried over. Set the method before the origin.
    fillOrigin_ = 0;
    Changed();
}
void Image::SetFillAmount(float amount) {
    // Clamped before comparing, so setting 1.5 on a full image causes no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != fillAmount_) { fillAmount_ = amount; Changed(); }
}
void Image::SetFillClockwise(bool on) { if (on != fillClockwise_) { fillClockwise_ = on; Changed(); } }
void Image::SetFillOrigin(int origin) { if (origin != fillOrigin_) { fillOrigin_ = origin; Changed(); } }
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The lower limit keeps this factor of the border divisor above zero.
    m = std::max(0.01f, m);
    if (m != pixelsPerUnitMultiplier_) { pixelsPerUnitMultiplier_ = m; Changed(); }
}

// Sprite pixels per canvas unit: a sprite of 200 on a canvas with reference 100 gives 2, so 64
// pixels span 32 units. A missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
    float spritePpu = overrideSprite() ? overrideSprite()->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePpu / reference : 1.0f;
}

bool Image::hasBorder() const {
    if (!overrideSprite()) return false;
    Vector4 b = overrideSprite()->border();
    return b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0;
}

const Texture* Image::mainTexture() const {
    if (overrideSprite() && overrideSprite()->texture()) return overrideSprite()->texture().get();
    return MaskableGraphic::mainTexture();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !overrideSprite()) return;
    Rect r = overrideSprite()->rect();
    float ppu = pixelsPerUnit();
    // Joining the anchors makes the size delta the full size, independent of the parent's. The
    // minimum anchor stays where it was.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({r.width / ppu, r.height / ppu});
}

float Image::minWidth() const {
    if (!overrideSprite() || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0.0f;
    Vector4 b = overrideSprite()->border();
    // Left plus right border, the least width at which the borders keep their size: 10 + 10 pixels
    // at 2 pixels per unit need 10 units.
    return (b.x + b.z) / pixelsPerUnit();
}

float Image::minHeight() const {
    if (!overrideSprite() || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0.0f;
    Vector4 b = overrideSprite()->border();
    return (b.y + b.w) / pixelsPerUnit();
}

float Image::preferredWidth() const {
    if (!overrideSprite()) return 0.0f;
    // The middle can stretch or repeat to any width, so only the borders are asked for.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return minWidth();
    return overrideSprite()->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!overrideSprite()) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return minHeight();
    return overrideSprite()->rect().height / pixelsPerUnit();
}

// Works on one rectangle, lo to hi, which aspect keeping may shrink first; the type then selects a
// branch that emits the quads. Each branch before the radial one returns, so the tail of the
// method handles radial fills alone.
void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const Sprite* sprite = overrideSprite().get();
    Color32 c = color();
    Vector2 uvMin = sprite ? sprite->uvMin() : Vector2{0, 0};
    Vector2 uvMax = sprite ? sprite->uvMax() : Vector2{1, 1};
    Vector2 lo = r.min();
    Vector2 hi = r.max();

    bool keepsAspect = preserveAspect_ && sprite && (type_ == Type::Simple || type_ == Type::Filled);
    if (keepsAspect && sprite->rect().height > 0 && r.height > 0) {
        float spriteRatio = sprite->rect().width / sprite->rect().height;
        float rectRatio = r.width / r.height;
        Vector2 pivot = rt->pivot();
        // The sprite is wider than the rectangle, so height gives way and the pivot divides the
        // slack. In 200 x 100 with a sprite ratio of 4, the height becomes 50 and a pivot of 0.5
        // moves the bottom up by 25.
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            lo.y += (r.height - h) * pivot.y;
            hi.y = lo.y + h;
        } else {
            // The opposite case: a square sprite in 200 x 100 gets a width of 100, and a pivot of
            // 0.5 moves the left edge by 50.
            float w = r.height * spriteRatio;
            lo.x += (r.width - w) * pivot.x;
            hi.x = lo.x + w;
        }
    }

    bool bordered = sprite && hasBorder();
    // Slicing without borders would leave only the stretched middle, so it shares the plain quad.
    if (type_ == Type::Simple || (type_ == Type::Sliced && !bordered)) {
        vh.AddRectQuad(lo, hi, uvMin, uvMax, c);
        return;
    }
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
        Vector4 px = sprite ? sprite->border() : Vector4{};
        // left, bottom, right, top in canvas units, shrunk when they do not fit.
        float b[4] = {px.x / ppu, px.y / ppu, px.z / ppu, px.w / ppu};
        // Opposite borders shrink by the same factor: 30 and 30 in a width of 40 become 20 and 20.
        // Their uvs are left alone, so the border picture is compressed, not cropped.
        for (int axis = 0; axis < 2; ++axis) {
            float combined = b[axis] + b[axis + 2];
            float size = r.size()[axis];
            if (combined > size && combined > 0) {
                b[axis] *= size / combined;
                b[axis + 2] *= size / combined;
            }
        }
        Vector2 texel = sprite && sprite->texture() ? sprite->texture()->texelSize() : Vector2{0, 0};
        // Inner uv edges, found by moving in from the outer ones by the border in pixels times the
        // size of a texel.
        Vector2 innerMin{uvMin.x + px.x * texel.x, uvMin.y + px.y * texel.y};
        Vector2 innerMax{uvMax.x - px.z * texel.x, uvMax.y - px.w * texel.y};
        bool tiled = type_ == Type::Tiled;
        // Only the part between the borders repeats: 64 pixels with borders of 8 and 8 give a tile
        // of 48 at 1 pixel per unit. Zero asks Tiles for a single stretched piece.
        float tileW = tiled && sprite ? (sprite->rect().width - px.x - px.z) / ppu : 0.0f;
        float tileH = tiled && sprite ? (sprite->rect().height - px.y - px.w) / ppu : 0.0f;
        // Left border, middle and right border. Neighbours use the same edge expressions, so no
        // gaps open between them, and only the middle is ever tiled.
        std::vector<Span> xs[3] = {Tiles(lo.x, lo.x + b[0], 0, uvMin.x, innerMin.x),
                                   Tiles(lo.x + b[0], hi.x - b[2], tileW, innerMin.x, innerMax.x),
                                   Tiles(hi.x - b[2], hi.x, 0, innerMax.x, uvMax.x)};
        std::vector<Span> ys[3] = {Tiles(lo.y, lo.y + b[1], 0, uvMin.y, innerMin.y),
                                   Tiles(lo.y + b[1], hi.y - b[3], tileH, innerMin.y, innerMax.y),
                                   Tiles(hi.y - b[3], hi.y, 0, innerMax.y, uvMax.y)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Leaves out the centre alone, which makes a frame; the edge pieces are still
                // drawn.
                if (x == 1 && y == 1 && !fillCenter_) continue;
                AddGrid(vh, xs[x], ys[y], c);
            }
        }
        return;
    }

    // Filled.
    if (fillAmount_ <= 0.0f) return;
    // Maps a position in lo to hi linearly onto the sprite's uvs, so a partial shape reveals part
    // of the picture without distorting it. A side of zero length maps to the minimum uv rather
    // than dividing by zero.
    auto uvAt = [&](float x, float y) {
        Vector2 t{hi.x > lo.x ? (x - lo.x) / (hi.x - lo.x) : 0.0f, hi.y > lo.y ? (y - lo.y) / (hi.y - lo.y) : 0.0f};
        return Vector2{uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMin.y + (uvMax.y - uvMin.y) * t.y};
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        Vector2 a = lo;
        Vector2 z = hi;
        // Origin 1 fills from the right or top, any other value from the left or bottom: a width
        // of 200 at 0.25 covers 150-200 or 0-50.
        float length = (hi[axis] - lo[axis]) * fillAmount_;
        if (fillOrigin_ == 1) {
            a[axis] = hi[axis] - length;
        } else {
            z[axis] = lo[axis] + length;
        }
        vh.AddRectQuad(a, z, uvAt(a.x, a.y), uvAt(z.x, z.y), c);
        return;
    }
    Vector2 mid = (lo + hi) * 0.5f;
    Vector2 centre = mid;
    float start = 0.0f;
    float span = 360.0f;
    // Keeps the origin within 0 to 3, the range of the tables below.
    int o = fillOrigin_ & 3;
    if (fillMethod_ == FillMethod::Radial90) {
        // Corners run lower left, upper left, upper right, lower right. Each start angle, in
        // degrees counter-clockwise from the right, opens a quarter turn that faces into the
        // rectangle: 0 to 90 from the lower left, 180 to 270 from the upper right.
        const Vector2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        const float starts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        centre = corners[o];
        start = starts[o];
        span = 90.0f;
    } else if (fillMethod_ == FillMethod::Radial180) {
        // Midpoints of the bottom, left, top and right edges, each with a half turn facing
        // inwards: the left edge sweeps from -90 to 90.
        const Vector2 edges[4] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
        const float starts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        centre = edges[o];
        start = starts[o];
        span = 180.0f;
    } else {
        // A full turn stays centred, and the origin only picks where it begins: bottom, right, top
        // or left.
        const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        start = starts[o];
    }
    float sweep = fillAmount_ * span;
    // A half or quarter sweep clockwise runs from the far end of its range.
    float from = fillClockwise_ ? (span < 360.0f ? start + span : start) : start;
    // A negative sweep runs clockwise. A Radial90 fill of 0.25 from origin 0 starts at 90 and
    // sweeps -22.5 when clockwise, or starts at 0 and sweeps 22.5 otherwise.
    auto parts = RadialFill::Cut(lo.x, lo.y, hi.x, hi.y, {centre.x, centre.y}, from, fillClockwise_ ? -sweep : sweep);
    for (const auto& poly : parts) {
        // Taken before the polygon's vertices are added, as its triangles index from here.
        int first = vh.currentVertCount();
        for (const auto& p : poly) vh.AddVert({p.x, p.y, 0}, c, uvAt(p.x, p.y));
        // Fans out from the first vertex, which relies on convex polygons: 5 points give 3
        // triangles, and fewer than 3 points give none.
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            vh.AddTriangle(first, first + static_cast<int>(i), first + static_cast<int>(i) + 1);
        }
    }
}

}  // namespace engine
