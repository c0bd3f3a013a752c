#pragma once
// A handle moving along a track: value 0 to 1 is its position, size the
// part of the track it covers, numberOfSteps (above 1) snaps the value.
// Dragging the handle moves it; pressing the track beside the handle moves
// the value one handle size towards the press.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/RangeSelectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public RangeSelectable, public IBeginDragHandler {
public:
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);

    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

    virtual void Set(float input, bool sendCallback);
    void UpdateVisuals() override;

private:
    float stepSize() const;
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> handleRect_;
    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Event<float> onValueChanged_;
};

}  // namespace engine
