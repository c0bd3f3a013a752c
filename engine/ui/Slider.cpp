/*
 * Maps a value within a range to the anchors of fill and handle, and a pointer position back to a
 * value. The stored value changes only in Set, which clamps, redraws and then reports. Changing
 * the range or the rounding sends the stored value through Set again.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    // Looked up once here, so an Image added to the rectangle later is not noticed until this is
    // called again.
    fillImage_ = rect ? rect->GetComponent<Image>() : nullptr;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Needed even when Set finds the value unchanged, because its place in the range moves: 5 sits
    // at 0.5 of 0 to 10 but at 0.25 of 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
    // A range of no width has no positions to tell apart, so it counts as 0 instead of dividing by
    // zero.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

float Slider::ClampValue(float input) const {
    // Ordering the limits first lets the range run backwards: with minValue 10 and maxValue 0 the
    // input is still held between 0 and 10.
    float v = Mathf::Clamp(input, Mathf::Min(minValue_, maxValue_), Mathf::Max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float input, bool sendCallback) {
    const float v = ClampValue(input);
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(v);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without calling listeners.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Image* img = fillImage_.get();
        if (img && img->type() == Image::Type::Filled) {
            // A filled image shows the value itself over the whole area.
            img->SetFillAmount(n);
            SetAnchorsAlongAxis(fill, 0.0f, 1.0f);
        } else {
            SetAnchorsAlongAxis(fill, 0.0f, n);
        }
    }
    // Both anchors meet at the value, so the handle keeps its own size along the axis instead of
    // stretching.
    if (RectTransform* handle = handleRect_.get()) SetAnchorsAlongAxis(handle, n, n);
}

// The value under the pointer, measured along the handle's area (or the
// fill's when there is no handle).
void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* cam) {
    RectTransform* handle = handleRect_.get();
    RectTransform* fill = fillRect_.get();
    auto* clickRect = dynamic_cast<RectTransform*>(handle ? handle->parent() : fill ? fill->parent() : nullptr);
    float distance = 0.0f;
    float length = 0.0f;
    if (!PointerAlongTrack(clickRect, eventData, cam, distance, length)) return;
    // Clamped first, so a pointer beyond the track's end gives the end value. At 50 along a track
    // of 200 this is 0.25, which in a range of 0 to 10 without reversal sets 2.5.
    SetNormalizedValue(ToValueDirection(Mathf::Clamp01(distance / length)));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // A press beside the handle moves the value there at once.
    if (!GrabHandle(handleRect_.get(), eventData.position, eventData)) {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

}  // namespace engine
