/*
 * Draws one root canvas by walking its tree depth first, parents before children. Visit carries
 * the clip rectangle and alpha downwards by value, while holes and the depth counter are shared by
 * the whole walk. DrawGraphic turns a mesh into tinted screen-space vertices and drops what cannot
 * show. Submit then draws them, once per remaining part when holes cut the graphic, with one draw
 * call for each run of a texture.
 */
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"

namespace engine {
namespace {

// Screen rectangle in which maskable graphics under scope are not drawn.
struct Hole {
    Rect rect;
    Transform* scope;
};

struct State {
    std::optional<Rect> clip;
    float alpha = 1.0f;
};

bool IsEmpty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }

// The parts of area outside every hole, as disjoint rectangles: the cells
// of the grid made by all hole edges that no hole covers.
std::vector<Rect> OutsideHoles(const Rect& area, const std::vector<Rect>& holes) {
    // For an area of 0..100 and a hole of 40..60 on both axes, the cut lines are 0, 40, 60 and 100
    // each way. Of nine cells the middle one is dropped, and joining along rows leaves four
    // rectangles.
    std::vector<float> xs{area.xMin(), area.xMax()};
    std::vector<float> ys{area.yMin(), area.yMax()};
    for (const Rect& h : holes) {
        // Clamping keeps the grid within area; edges that land on its border become duplicates and
        // are removed below.
        xs.push_back(std::clamp(h.xMin(), area.xMin(), area.xMax()));
        xs.push_back(std::clamp(h.xMax(), area.xMin(), area.xMax()));
        ys.push_back(std::clamp(h.yMin(), area.yMin(), area.yMax()));
        ys.push_back(std::clamp(h.yMax(), area.yMin(), area.yMax()));
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<Rect> cells;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            Vector2 centre{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            // No hole edge crosses a cell's inside, so its centre decides for the whole cell.
            bool covered = std::any_of(holes.begin(), holes.end(), [&](const Rect& h) {
                return centre.x > h.xMin() && centre.x < h.xMax() && centre.y > h.yMin() && centre.y < h.yMax();
            });
            if (covered) continue;
            Rect cell = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            // Join with the previous cell of the row to keep the count small.
            if (!cells.empty() && cells.back().yMin() == cell.yMin() && cells.back().xMax() == cell.xMin() &&
                cells.back().yMax() == cell.yMax()) {
                cells.back().SetXMax(cell.xMax());
            } else {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

class Drawer {
public:
    explicit Drawer(Canvas& root) : root_(root) {}

    void Visit(Transform* t, State state) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            // Parent alpha 0.5 and own 0.8 give 0.4, or 0.8 when parent groups are ignored.
            state.alpha = (g->ignoreParentGroups() ? 1.0f : state.alpha) * g->alpha();
        }
        for (RectMask2D* m : go->GetComponents<RectMask2D>()) {
            if (!m->isActiveAndEnabled()) continue;
            Rect r = m->ScreenRect();
            state.clip = state.clip ? Rect::Intersect(*state.clip, r) : r;
        }
        Unmask* unmask = go->GetComponent<Unmask>();
        if (unmask && !unmask->isActiveAndEnabled()) unmask = nullptr;
        // Added before this object's graphics and kept for the rest of the walk, so a hole cuts
        // only what is drawn after it.
        if (unmask) holes_.push_back({unmask->ScreenRect(), unmask->scope()});
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            // Counted even when the graphic is then skipped, which keeps the numbering equal to
            // that of Canvas::GetGraphics.
            g->SetDepth(depth_++);
            if (unmask && !unmask->showUnmaskGraphic()) continue;
            DrawGraphic(*g, state);
        }
        for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i), state);
    }

private:
    void DrawGraphic(Graphic& g, const State& state) {
        const VertexHelper& mesh = g.GetMesh();
        if (mesh.indices().empty() || state.alpha <= 0.0f) return;
        auto* maskable = dynamic_cast<MaskableGraphic*>(&g);
        bool clipped = maskable && maskable->maskable();
        // A graphic that is not maskable ignores both masks and holes.
        std::optional<Rect> clip = clipped ? state.clip : std::nullopt;
        if (clip && IsEmpty(*clip)) return;

        Color tint = g.crossFadeColor();
        tint.a *= state.alpha;
        Color32 tint32 = tint;
        bool plainTint = tint32 == Color32(255, 255, 255, 255);
        const Matrix4x4& m = g.transform()->localToWorldMatrix();
        verts_.clear();
        verts_.reserve(mesh.vertices().size());
        Vector2 lo{1e30f, 1e30f};
        Vector2 hi{-1e30f, -1e30f};
        for (const UIVertex& v : mesh.vertices()) {
            Vector2 p = root_.WorldToScreen(m.MultiplyPoint3x4(v.position));
            lo = Vector2::Min(lo, p);
            hi = Vector2::Max(hi, p);
            Color32 c = v.color;
            if (!plainTint) {
                // The cast truncates, so adding 0.5 rounds to nearest: 201 * 0.5 is 100.5, stored
                // as 101.
                c = Color32(static_cast<std::uint8_t>(c.r * tint.r + 0.5f), static_cast<std::uint8_t>(c.g * tint.g + 0.5f),
                            static_cast<std::uint8_t>(c.b * tint.b + 0.5f), static_cast<std::uint8_t>(c.a * tint.a + 0.5f));
            }
            verts_.emplace_back(p, c, v.uv0);
        }
        Rect bounds = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
        if (clip && !clip->Overlaps(bounds)) return;

        std::vector<Rect> cut;
        if (clipped) {
            for (const Hole& h : holes_) {
                if (h.scope && g.transform()->IsChildOf(h.scope) && h.rect.Overlaps(bounds)) cut.push_back(h.rect);
            }
        }
        if (cut.empty()) {
            Submit(g, mesh, clip);
            return;
        }
        // Without a clip the area must contain the whole mesh and the target, or parts outside the
        // holes would be lost too.
        Rect area = clip ? *clip : Rect::MinMaxRect(std::min(lo.x, 0.0f), std::min(lo.y, 0.0f),
                                                    std::max(hi.x, static_cast<float>(RenderDevice::targetWidth())),
                                                    std::max(hi.y, static_cast<float>(RenderDevice::targetHeight())));
        // Holes are cut by clipping: the same triangles are drawn once per rectangle, and as these
        // are disjoint no pixel area is blended twice.
        for (const Rect& part : OutsideHoles(area, cut)) Submit(g, mesh, part);
    }

    // Draws the converted vertices in runs of one texture each.
    void Submit(const Graphic& g, const VertexHelper& mesh, const std::optional<Rect>& clip) {
        if (clip) RenderDevice::PushClipRect(*clip);
        const Texture* own = g.mainTexture();
        const auto& indices = mesh.indices();
        const auto& src = mesh.vertices();
        size_t start = 0;
        while (start < indices.size()) {
            // A triangle's first vertex picks its texture. Two triangles on one texture followed
            // by two on another make two draws of 6 indices.
            const Texture* tex = TextureOf(src, indices[start], own);
            size_t end = start + 3;
            while (end < indices.size() && TextureOf(src, indices[end], own) == tex) end += 3;
            // Steps of three overshoot when the index count is not a multiple of three; the span
            // must not.
            end = std::min(end, indices.size());
            RenderDevice::DrawTriangles(tex, verts_, std::span<const int>(indices.data() + start, end - start));
            start = end;
        }
        if (clip) RenderDevice::PopClipRect();
    }

    static const Texture* TextureOf(const std::vector<UIVertex>& v, int index, const Texture* own) {
        const Texture* t = v[static_cast<size_t>(index)].texture;
        return t ? t : own;
    }

    Canvas& root_;
    int depth_ = 0;
    std::vector<Hole> holes_;
    // Refilled for each graphic in the order of mesh.vertices(), because Submit draws it with the
    // mesh's own indices.
    std::vector<RenderVertex> verts_;
};

}  // namespace

// Each call uses a new Drawer, so holes and depth start afresh, with full alpha and no clip at the
// root.
void CanvasDrawer::Draw(Canvas& root) {
    Drawer drawer(root);
    drawer.Visit(root.transform(), State{});
}

}  // namespace engine
