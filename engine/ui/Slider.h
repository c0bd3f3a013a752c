#pragma once
// A value between minValue and maxValue set by dragging or pressing along
// the slider. The fill rectangle (or a filled fill image) shows the value,
// the handle sits at it; both may be missing. Setting the range clamps the
// value; wholeNumbers rounds it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RangeSelectable.h"

namespace engine {

class Camera;
class Image;
class RectTransform;

class Slider : public RangeSelectable {
public:
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float value() const;
    // Clamped (and rounded); reports a change to onValueChanged.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

    virtual void Set(float input, bool sendCallback);
    // Places fill and handle for the value.
    void UpdateVisuals() override;

private:
    float ClampValue(float input) const;
    void UpdateDrag(const PointerEventData& eventData, const Camera* cam);

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Ref<Image> fillImage_;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Event<float> onValueChanged_;
};

}  // namespace engine
