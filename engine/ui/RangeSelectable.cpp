/*
 * Shared geometry for controls whose value runs along one axis of a track. The direction decides
 * the axis and whether values are mirrored; SetAnchorsAlongAxis turns a value range into anchors,
 * and PointerAlongTrack turns a pointer into a distance. GrabHandle belongs at the press, since
 * later PointerAlongTrack calls subtract the offset it stores.
 */
#include "engine/ui/RangeSelectable.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void RangeSelectable::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

int RangeSelectable::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool RangeSelectable::reverseValue() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

bool RangeSelectable::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

// Lets the first movement start the drag.
void RangeSelectable::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void RangeSelectable::SetAnchorsAlongAxis(RectTransform* rect, float from, float to) const {
    const int a = axis();
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    // Mirroring also swaps the ends, so min stays below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    anchorMin[a] = reverseValue() ? 1.0f - to : from;
    anchorMax[a] = reverseValue() ? 1.0f - from : to;
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
}

bool RangeSelectable::GrabHandle(const RectTransform* handle, Vector2 screenPoint, const PointerEventData& eventData) {
    // Cleared first, so a press off the handle does not inherit an earlier grab.
    grabOffset_ = Vector2::zero();
    if (!handle ||
        !RectTransformUtility::RectangleContainsScreenPoint(handle, screenPoint, eventData.enterEventCamera())) {
        return false;
    }
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, screenPoint, eventData.pressEventCamera(),
                                                                 local)) {
        grabOffset_ = local - handle->rect().center();
    }
    return true;
}

bool RangeSelectable::PointerAlongTrack(const RectTransform* track, const PointerEventData& eventData,
                                        const Camera* cam, float& distance, float& length) const {
    if (!track) return false;
    const Rect r = track->rect();
    length = r.size()[axis()];
    if (length <= 0.0f) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, cam, local)) return false;
    // Neither clamped to the track nor mirrored. With r.position() at -50, local at 10 and a grab
    // offset of 4, the distance is 56.
    distance = (local - r.position() - grabOffset_)[axis()];
    return true;
}

}  // namespace engine
