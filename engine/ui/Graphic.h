#pragma once
// Base of everything a canvas draws. A graphic builds its mesh in
// OnPopulateMesh (local space of its rect transform), mesh modifiers on the
// object rewrite it, and the canvas draws it in hierarchy order: later
// siblings and children on top. The mesh is rebuilt only after
// SetVerticesDirty or a change of the rectangle, so an unchanged graphic
// costs no rebuild per frame.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Texture;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color c);
    // Whether the graphic catches rays (pointer events).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above the object; null outside any canvas.
    Canvas* canvas() const;
    // Position in its canvas's draw order (0 drawn first); -1 until the
    // canvas has ordered it.
    int depth() const { return depth_; }
    // Set by the canvas as it orders its graphics.
    void SetDepth(int depth) { depth_ = depth; }

    // The texture the mesh's uvs refer to (white when none).
    virtual const Texture* mainTexture() const;

    // Filters (ICanvasRaycastFilter) on the object and its parents, and the
    // canvas groups above it, decide whether a ray at screenPoint may hit
    // this graphic. The ray caster tests the rectangle itself first.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // The mesh is rebuilt before it is next drawn.
    virtual void SetVerticesDirty();
    // Layout values changed (the next layout pass reads them anew).
    virtual void SetLayoutDirty() {}
    void SetAllDirty() {
        SetLayoutDirty();
        SetVerticesDirty();
    }
    // Sizes the rect transform to the graphic's content (sprite, texture).
    virtual void SetNativeSize() {}

    // Tints the graphic towards targetColor over duration seconds (0: at
    // once), multiplying its own colour. useAlpha false keeps the alpha of
    // the tint. Selectables drive their colour transitions through this.
    void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The tint in force now.
    Color crossFadeColor() const;

    // The mesh as drawn: rebuilt when dirty or when the rectangle changed.
    const VertexHelper& GetMesh();
    // Rebuilds the mesh now (OnPopulateMesh, then the mesh modifiers).
    void Rebuild();

    // Mesh rebuilds by all graphics so far (benchmarks show that unchanged
    // graphics are not rebuilt).
    static std::uint64_t rebuildCount();

protected:
    Graphic() = default;

    // Fills vh with the graphic's mesh; the default is one quad over the
    // rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    int depth_ = -1;
    bool verticesDirty_ = true;
    Rect meshRect_;
    VertexHelper mesh_;

    // Cross-fade state, in real or game time.
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeStart_ = 0.0f;
    float fadeDuration_ = 0.0f;
    bool fadeUnscaled_ = true;
};

}  // namespace engine
