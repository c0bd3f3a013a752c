#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    fillImage_ = rect ? rect->GetComponent<Image>() : nullptr;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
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
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

float Slider::ClampValue(float input) const {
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

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        Image* img = fillImage_.get();
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reverseValue()) {
            anchorMin[a] = 1.0f - n;
        } else {
            anchorMax[a] = n;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        anchorMin[a] = anchorMax[a] = reverseValue() ? 1.0f - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

// The value under the pointer, measured along the handle's area (or the
// fill's when there is no handle).
void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* cam) {
    RectTransform* handle = handleRect_.get();
    RectTransform* fill = fillRect_.get();
    auto* clickRect = dynamic_cast<RectTransform*>(handle ? handle->parent() : fill ? fill->parent() : nullptr);
    if (!clickRect) return;
    const Rect r = clickRect->rect();
    if (r.size()[axis()] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position, cam, local)) return;
    local = local - r.position() - offset_;
    const float v = Mathf::Clamp01(local[axis()] / r.size()[axis()]);
    SetNormalizedValue(reverseValue() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position,
                                                                      eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                      eventData.pressEventCamera(), local)) {
            offset_ = local - handle->rect().center();
        }
    } else {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
