#pragma once
// A value between minValue and maxValue set by dragging or pressing along
// the slider. The fill rectangle (or a filled fill image) shows the value,
// the handle sits at it; both may be missing. Setting the range clamps the
// value; wholeNumbers rounds it.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Camera;
class Image;
class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : std::uint8_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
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
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

    virtual void Set(float input, bool sendCallback);
    // Places fill and handle for the value.
    void UpdateVisuals();

private:
    int axis() const;
    bool reverseValue() const;
    float ClampValue(float input) const;
    void UpdateDrag(const PointerEventData& eventData, const Camera* cam);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Ref<Image> fillImage_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    // Where on the handle the press began, so the handle does not jump.
    Vector2 offset_;
    Event<float> onValueChanged_;
};

}  // namespace engine
