#pragma once
// A scroll view: the content rectangle moves inside the viewport (the
// object's own rectangle when none is set) by dragging and scrolling. After
// a drag it glides on with the drag's velocity, slowed by decelerationRate
// per second (inertia); past the edges it is held (Clamped), springs back
// (Elastic, with rubber-band resistance while dragged) or roams
// (Unrestricted). Scrollbars follow the position and move it; with
// AutoHide they are hidden while the content fits. The per-frame movement
// runs in LateUpdate and raises onValueChanged with the normalized
// position whenever bounds or position changed. Drag handlers and the
// enable hook are virtual so scroll views of the game can extend them.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : std::uint8_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility : std::uint8_t { Permanent = 0, AutoHide = 1 };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    // The viewport, or this object's rectangle.
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    // Seconds the elastic spring takes to bring the content back.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the velocity left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return horizontalVisibility_; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility v) { horizontalVisibility_ = v; }
    ScrollbarVisibility verticalScrollbarVisibility() const { return verticalVisibility_; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility v) { verticalVisibility_ = v; }

    // Canvas units per second of the inertia.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    // Stops the inertia.
    void StopMovement() { velocity_ = Vector2::zero(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    // Re-reads the view and content bounds (in the view's space).
    void UpdateBounds() const;
    // How far the content must move (after moving by delta) to be back
    // inside its limits; zero for Unrestricted.
    Vector2 CalculateOffset(Vector2 delta) const;
    bool dragging() const { return dragging_; }
    const Bounds& viewBounds() const { return viewBounds_; }
    const Bounds& contentBounds() const { return contentBounds_; }

private:
    static float RubberDelta(float overStretching, float viewSize);
    Bounds GetBounds() const;
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    void UpdatePrevData();
    void HookScrollbar(Scrollbar* scrollbar, int axis);
    void HookScrollbars();
    void UnhookScrollbars();
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ScrollbarVisibility horizontalVisibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalVisibility_ = ScrollbarVisibility::Permanent;
    EventHandlerId horizontalListener_ = 0;
    EventHandlerId verticalListener_ = 0;
    Event<Vector2> onValueChanged_;

    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    mutable Bounds contentBounds_;
    mutable Bounds viewBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    // Scrollbars and listeners get the position at the next LateUpdate.
    bool refresh_ = true;
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
};

}  // namespace engine
