/*
 * Caches a graphic's mesh, runs its ray filters and computes its tint. Changes only mark the
 * vertices dirty; GetMesh rebuilds on the next request, and it also compares the rectangle with
 * the one last used, so a resize needs no notice. A cross-fade stores just its end colours, start
 * time and duration, and crossFadeColor derives the tint from the clock on demand. Fading
 * therefore needs no per-frame step and never dirties the mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::uint64_t g_rebuilds = 0;

float Now(bool unscaled) { return unscaled ? Time::unscaledTime() : Time::time(); }

}  // namespace

std::uint64_t Graphic::rebuildCount() { return g_rebuilds; }

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

const Texture* Graphic::mainTexture() const { return Texture2D::whiteTexture().get(); }

void Graphic::SetVerticesDirty() { verticesDirty_ = true; }

// Every graphic lives in a rectangle.
void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() { SetAllDirty(); }
// Drops the old draw position, so a disabled graphic does not keep a stale one.
void Graphic::OnDisable() { depth_ = -1; }
void Graphic::OnTransformParentChanged() { SetAllDirty(); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        const GameObject* go = t->gameObject();
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (auto* b = dynamic_cast<const Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            if (auto* group = dynamic_cast<const CanvasGroup*>(c)) {
                // Above a group that ignores its parents, further groups are skipped, but other
                // filters up to the root can still refuse the ray. The ignoring group itself is
                // still asked below.
                if (ignoreParentGroups) continue;
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    }
    return true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    vh.AddRectQuad(r.min(), r.max(), {0, 0}, {1, 1}, color_);
}

void Graphic::Rebuild() {
    ++g_rebuilds;
    meshRect_ = rectTransform() ? rectTransform()->rect() : Rect{};
    OnPopulateMesh(mesh_);
    // Modifiers run in component order, each working on the result of the one before.
    for (IMeshModifier* m : GetComponents<IMeshModifier>()) {
        if (auto* b = dynamic_cast<Behaviour*>(m); b && !b->isActiveAndEnabled()) continue;
        m->ModifyMesh(mesh_);
    }
    verticesDirty_ = false;
}

const VertexHelper& Graphic::GetMesh() {
    Rect now = rectTransform() ? rectTransform()->rect() : Rect{};
    if (verticesDirty_ || now != meshRect_) Rebuild();
    return mesh_;
}

void Graphic::CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Starting from the tint in force now lets a new fade interrupt a running one without a jump.
    Color from = crossFadeColor();
    Color to = targetColor;
    if (!useAlpha) to.a = from.a;
    fadeFrom_ = from;
    fadeTo_ = to;
    // Stored with the fade because its start and every later reading must come from the same
    // clock.
    fadeUnscaled_ = ignoreTimeScale;
    fadeStart_ = Now(ignoreTimeScale);
    fadeDuration_ = duration > 0.0f ? duration : 0.0f;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = crossFadeColor();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

Color Graphic::crossFadeColor() const {
    // An instant fade shows its target at once, and the division below never sees zero.
    if (fadeDuration_ <= 0.0f) return fadeTo_;
    // At 0.05 seconds into a 0.1 second fade t is 0.5, so an alpha going from 1 to 0 stands at
    // 0.5.
    float t = (Now(fadeUnscaled_) - fadeStart_) / fadeDuration_;
    return Color::Lerp(fadeFrom_, fadeTo_, t);
}

}  // namespace engine
