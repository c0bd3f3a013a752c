#pragma once
// Base of the widgets whose value lies along one axis of their rectangle
// (slider, scrollbar): the direction and the axis it picks, rectangles
// anchored along that axis, the grab offset of a handle and the pointer's
// distance along a track. Drags start without a threshold.
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Camera;
class RectTransform;

class RangeSelectable : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : std::uint8_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    RangeSelectable() = default;

    // 0 for the horizontal directions, 1 for the vertical ones.
    int axis() const;
    // Values grow right to left or top to bottom.
    bool reverseValue() const;
    // Active, interactable and pressed with the left button.
    bool MayDrag(const PointerEventData& eventData) const;

    // Places the fill, the handle and whatever shows the value.
    virtual void UpdateVisuals() = 0;

    // Stretches rect across the other axis and spans from..to (fractions of
    // its parent, measured in the value's direction) along this one.
    void SetAnchorsAlongAxis(RectTransform* rect, float from, float to) const;
    // Remembers where on the handle screenPoint lies, so that the handle does
    // not jump to the pointer; a point outside the handle grabs its centre.
    // True when the point lies on the handle.
    bool GrabHandle(const RectTransform* handle, Vector2 screenPoint, const PointerEventData& eventData);
    void ReleaseGrab() { grabOffset_ = Vector2::zero(); }
    // How far the pointer (less the grab offset) lies along the axis from
    // track's lower or left edge, in track units, and the track's length.
    // False when the point cannot be mapped or the track has no length.
    bool PointerAlongTrack(const RectTransform* track, const PointerEventData& eventData, const Camera* cam,
                           float& distance, float& length) const;
    // A fraction measured from the lower or left edge, turned into the
    // value's direction.
    float ToValueDirection(float fraction) const { return reverseValue() ? 1.0f - fraction : fraction; }

private:
    Direction direction_ = Direction::LeftToRight;
    Vector2 grabOffset_;
};

}  // namespace engine
