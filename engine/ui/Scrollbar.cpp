/*
 * Turns presses and drags into a value and lays the handle out from it. Presses, drags and the
 * value setters end in Set, which clamps the input and, if the value as read has changed, moves
 * the handle and then reports it. The unsnapped number is what is stored; steps are applied on
 * each read.
 */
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

// With 5 steps a stored 0.3 gives round(1.2) / 4 = 0.25. Counts of 0 and 1 mean no snapping, which
// also keeps the divisor above zero.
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
    // Snapped values are compared, so with 5 steps going from 0.3 to 0.35 stores the new number
    // but reports nothing: both read as 0.25.
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value());
}

float Scrollbar::stepSize() const { return numberOfSteps_ > 1 ? 1.0f / (numberOfSteps_ - 1) : 0.1f; }

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    // The handle travels only the part it does not cover: size 0.2 and value 0.5 give anchors 0.4
    // and 0.6, and value 1 ends exactly at 1.
    const float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    SetAnchorsAlongAxis(handle, movement, movement + size_);
}

// The handle's lower or left edge follows the pointer (less the grab) over
// the part of the track the handle can travel.
void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    auto* track = dynamic_cast<RectTransform*>(handle ? handle->parent() : nullptr);
    float distance = 0.0f;
    float length = 0.0f;
    if (!PointerAlongTrack(track, eventData, eventData.pressEventCamera(), distance, length)) return;
    const int a = axis();
    // Half the anchored span leads from the handle's middle to its edge. On a track of 200 with
    // size 0.2 the span is 40 and the inset 20, so distance 100 gives (100 - 20) / 160 = 0.5.
    const float handleInset = (handle->rect().size()[a] - handle->sizeDelta()[a]) * 0.5f;
    const float remaining = length * (1.0f - size_);
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (remaining <= 0.0f) return;
    SetValue(ToValueDirection((distance - handleInset) / remaining));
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
    // At least one whole step, or a small handle's page would be snapped back to where it was.
    const float step = Mathf::Max(size_, stepSize());
    SetValue(value() + towards * step * (reverseValue() ? -1.0f : 1.0f));
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    // Measured from where the press landed, since the pointer may have moved before the drag
    // began.
    GrabHandle(handleRect_.get(), eventData.pressPosition, eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

}  // namespace engine
