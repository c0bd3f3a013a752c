/*
 * Moves a content rectangle behind a view in response to drags, wheel input and scrollbars. Input
 * handlers write the content's position at once; LateUpdate then applies the spring or inertia,
 * measures the drag velocity and, when something changed, updates the scrollbars and notifies
 * listeners. Limits are worked out from viewBounds_ and contentBounds_, both in the view's local
 * space. These are caches, so UpdateBounds has to run after content or view moves and before
 * CalculateOffset or the normalized positions are used.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Content smaller than the view counts as view-sized, placed by its pivot.
void AdjustBounds(const Bounds& view, Vector2 pivot, Vector3& contentSize, Vector3& contentPos) {
    // Grows the box about the content's pivot: a view of 100 and content spanning -30..30 with
    // pivot 0 give excess 40, centre 20 and size 100, so the box is -30..70 and the left edge has
    // not moved.
    const Vector3 excess = view.size() - contentSize;
    if (excess.x > 0) {
        contentPos.x -= excess.x * (pivot.x - 0.5f);
        contentSize.x = view.size().x;
    }
    if (excess.y > 0) {
        contentPos.y -= excess.y * (pivot.y - 0.5f);
        contentSize.y = view.size().y;
    }
}

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The listener ids belong to the bars currently held, so they must be removed before the
    // pointer is replaced.
    UnhookScrollbars();
    horizontalScrollbar_ = scrollbar;
    // Makes the next LateUpdate send size and value to the new bar even if nothing has moved.
    refresh_ = true;
    if (isActiveAndEnabled()) HookScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    UnhookScrollbars();
    verticalScrollbar_ = scrollbar;
    refresh_ = true;
    if (isActiveAndEnabled()) HookScrollbars();
}

void ScrollRect::HookScrollbar(Scrollbar* scrollbar, int axis) {
    if (!scrollbar) return;
    // The handler captures a bare this, so it must not outlive this object; OnDisable removes it.
    EventHandlerId id = scrollbar->onValueChanged().Add([this, axis](float v) { SetNormalizedPosition(v, axis); });
    (axis == 0 ? horizontalListener_ : verticalListener_) = id;
}

void ScrollRect::UnhookScrollbars() {
    if (Scrollbar* h = horizontalScrollbar_.get()) h->onValueChanged().Remove(horizontalListener_);
    if (Scrollbar* v = verticalScrollbar_.get()) v->onValueChanged().Remove(verticalListener_);
    horizontalListener_ = verticalListener_ = 0;
}

void ScrollRect::HookScrollbars() {
    // Dropping earlier listeners first keeps repeated calls from subscribing twice.
    UnhookScrollbars();
    HookScrollbar(horizontalScrollbar_.get(), 0);
    HookScrollbar(verticalScrollbar_.get(), 1);
}

void ScrollRect::OnEnable() {
    HookScrollbars();
    refresh_ = true;
}

void ScrollRect::OnDisable() {
    UnhookScrollbars();
    // An interrupted drag or glide must not resume when the component is enabled again.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero();
}

bool ScrollRect::MayDrag(const PointerEventData& eventData) const {
    return eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && content_;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing stops content that is still gliding, even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateBounds();
    // The cursor is recorded in the view's space, which stays still while the content moves.
    // OnDrag works from this start point and the content's start position, so errors do not build
    // up from event to event.
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                             eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !MayDrag(eventData)) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), localCursor)) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // The cached bounds describe the content where it is now, so the proposed position is passed
    // as a difference from the current one.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Adding offset brings the content fully back to its limit. Elastic movement then gives back
    // part of the overshoot: 50 units too far in a view of 100 leaves about 21.6. Unrestricted
    // movement gets a zero offset and keeps the raw position.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;
    if (vertical_ && !horizontal_) {
        // With one scroll axis the stronger wheel component drives it, so a sideways wheel can
        // also scroll a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Softens the elastic spring in the next LateUpdate, which clears the flag again.
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may overshoot here, as LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    // An axis that may not scroll keeps its present coordinate, whatever the caller worked out.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position.x != now.x || position.y != now.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far the content is outside its limits right now.
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A zero time step would divide by zero in the drag velocity below.
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                    // A spring back inside the limits.
                    float speed = velocity_[axis];
                    const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    // The target is the current position plus offset, which is the nearest limit.
                    // SmoothDamp updates speed in place, and it is stored so the next frame
                    // continues the same motion.
                    position[axis] = Mathf::SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis],
                                                       speed, smoothTime, Mathf::Infinity, dt);
                    if (std::abs(speed) < 1) speed = 0;
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // Raising the rate to dt makes the decay independent of frame rate: a rate of
                    // 0.5 halves the speed in one second, at 30 or at 60 frames.
                    velocity_[axis] *= std::pow(decelerationRate_, dt);
                    // Exponential decay does not reach zero by itself; the cut-off ends the glide.
                    if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                // Inertia has changed position, so the offset is measured again for where the
                // content is about to go.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // prevPosition_ still holds the last recorded position here, so this must come before
            // UpdatePrevData. Blending by dt * 10, a fifth of the way at 0.02 s, evens out jerky
            // pointer movement before the content is released with this velocity.
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
        }
    }
    // Resizing the view or content counts as a change too, because it alters the handle size and
    // the normalized position.
    if (refresh_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        refresh_ = false;
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        const float contentW = contentBounds_.size().x;
        // The handle covers the visible fraction and shrinks on overshoot: view 100 and content
        // 400 give 0.25, or 0.2 when 20 units past the limit.
        h->SetSize(contentW > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::abs(offset.x)) / contentW) : 1.0f);
        // A notifying setter would call back into SetNormalizedPosition, which moves the content
        // and clears its velocity.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        const float contentH = contentBounds_.size().y;
        v->SetSize(contentH > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::abs(offset.y)) / contentH) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    auto apply = [](Scrollbar* bar, ScrollbarVisibility visibility, float content, float view) {
        if (!bar || visibility == ScrollbarVisibility::Permanent) return;
        // UpdateBounds pads small content to the view's size, so content that fits compares equal
        // and its bar is hidden. The margin absorbs rounding that could make the bar flicker.
        const bool needed = content > view + 0.01f;
        if (bar->gameObject()->activeSelf() != needed) bar->gameObject()->SetActive(needed);
    };
    apply(horizontalScrollbar_.get(), horizontalVisibility_, contentBounds_.size().x, viewBounds_.size().x);
    apply(verticalScrollbar_.get(), verticalVisibility_, contentBounds_.size().y, viewBounds_.size().y);
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float content = contentBounds_.size().x;
    const float view = viewBounds_.size().x;
    // With nothing to scroll the division below would be by zero or nearly so, so the answer is
    // one of the two ends.
    if (content <= view || Mathf::Approximately(content, view)) {
        return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    }
    // 0 means the left edges meet, 1 the right edges. View -50..50 and content -200..200 give 150
    // / 300 = 0.5. Overshoot yields values outside 0..1.
    return (viewBounds_.min().x - contentBounds_.min().x) / (content - view);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float content = contentBounds_.size().y;
    const float view = viewBounds_.size().y;
    if (content <= view || Mathf::Approximately(content, view)) {
        return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    }
    // Measured from the bottom, so 1 shows the top of the content.
    return (viewBounds_.min().y - contentBounds_.min().y) / (content - view);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float hiddenLength = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
    // Inverts the getters: value 0.5 with view -50..50 and content -200..200 puts the content's
    // lower edge at -50 - 150 = -200. The local position is then shifted by the difference from
    // the present edge.
    const float contentMin = Axis(viewBounds_.min(), axis) - value * hiddenLength;
    Vector3 local = c->localPosition();
    const float newLocal = (axis == 0 ? local.x : local.y) + contentMin - Axis(contentBounds_.min(), axis);
    float& current = axis == 0 ? local.x : local.y;
    // Tiny differences are ignored, so writing back a value just read neither moves the content
    // nor stops its glide.
    if (std::abs(current - newLocal) > 0.01f) {
        current = newLocal;
        c->SetLocalPosition(local);
        // Leftover speed would carry the content away from the position just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    // Resistance grows with distance and the result stays below viewSize: in a view of 100,
    // pulling 50 too far gives about 21.6 and 100 about 35.5. The sign follows the pull.
    return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

Bounds ScrollRect::GetBounds() const {
    RectTransform* c = content_.get();
    RectTransform* view = viewRect();
    if (!c || !view) return Bounds{};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Going through world space accounts for scale and rotation between content and view; rotated
    // content yields its enclosing box.
    const Matrix4x4 toLocal = view->worldToLocalMatrix();
    Vector3 mn(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    Vector3 mx(-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& corner : corners) {
        const Vector3 p = toLocal.MultiplyPoint3x4(corner);
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    Bounds b(mn, Vector3::zero());
    b.Encapsulate(mx);
    return b;
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    const Rect r = view ? view->rect() : Rect{};
    // The view's bounds come first because AdjustBounds pads the content against them. Without
    // content, contentBounds_ stays empty.
    viewBounds_ = Bounds(Vector3(r.center()), Vector3(r.size()));
    contentBounds_ = GetBounds();
    RectTransform* c = content_.get();
    if (!c) return;
    Vector3 size = contentBounds_.size();
    Vector3 pos = contentBounds_.center;
    AdjustBounds(viewBounds_, c->pivot(), size, pos);
    contentBounds_.SetSize(size);
    contentBounds_.center = pos;
}

// Returns the shift that closes a gap between content and view after moving by delta, or zero
// within the limits. Moving content -200..200 by 170 in a view of -50..50 puts its left edge at
// -30, so offset.x is -20. Padded content is at least as large as the view, so a gap opens on one
// side at a time. The 0.001 margins ignore rounding.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn(contentBounds_.min().x, contentBounds_.min().y);
    Vector2 mx(contentBounds_.max().x, contentBounds_.max().y);
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = viewBounds_.max().x - mx.x;
        const float minOffset = viewBounds_.min().x - mn.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = viewBounds_.max().y - mx.y;
        const float minOffset = viewBounds_.min().y - mn.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

}  // namespace engine
