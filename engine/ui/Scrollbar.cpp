#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Scrollbar::value() const {
    if (numberOfSteps_ > 1) return std::round(value_ * (numberOfSteps_ - 1)) / (numberOfSteps_ - 1);
    return value_;
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::Set(float input, bool sendCallback) {
    const float before = value();
    value_ = Mathf::Clamp01(input);
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value());
}

int Scrollbar::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reverseValue() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Scrollbar::stepSize() const { return numberOfSteps_ > 1 ? 1.0f / (numberOfSteps_ - 1) : 0.1f; }

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    const int a = axis();
    const float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    if (reverseValue()) {
        anchorMin[a] = 1.0f - movement - size_;
        anchorMax[a] = 1.0f - movement;
    } else {
        anchorMin[a] = movement;
        anchorMax[a] = movement + size_;
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    auto* track = dynamic_cast<RectTransform*>(handle ? handle->parent() : nullptr);
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    const Rect r = track->rect();
    const Vector2 handleCorner = local - offset_ - r.position() - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const int a = axis();
    const float remaining = r.size()[a] * (1.0f - size_);
    if (remaining <= 0.0f) return;
    const float v = handleCorner[a] / remaining;
    SetValue(reverseValue() ? 1.0f - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    RectTransform* handle = handleRect_.get();
    if (!handle || RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position,
                                                                      eventData.enterEventCamera())) {
        return;
    }
    // A press on the track pages one handle size towards it.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    const float towards = local[axis()] < 0.0f ? -1.0f : 1.0f;
    const float step = Mathf::Max(size_, stepSize());
    SetValue(value() + towards * step * (reverseValue() ? -1.0f : 1.0f));
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pressPosition,
                                                                      eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.pressPosition,
                                                                      eventData.pressEventCamera(), local)) {
            offset_ = local - handle->rect().center();
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
