#pragma once
// The scroll view of every list. Beyond the engine's scroll view it snaps:
// after a drag, after a scrollbar is let go, or when asked (page arrows),
// the content glides at a fixed 70 units a frame until the cell nearest
// the viewport centre is centred, and "se02_page" plays on arrival. A
// short flick (more than 8 % and less than 50 % of the viewport) goes on
// to the next cell along the drag. In endless mode the first and last
// cells are neighbours; for contents laid out by a disabled layout
// controller the children wrap around the ends themselves. The content is
// laid out again whenever the view becomes active.
#include <optional>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
// ScrollRect.h uses the rectangle type inline.
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/lists/ILayoutHelper.h"

namespace LocalApplication {

class LayoutController;

class ScrollController : public engine::ScrollRect {
public:
    static constexpr float kSnapSpeed = 70.0f;
    // Below this squared distance the content has arrived.
    static constexpr float kArrived = 1e-10f;

    bool isDrag = false;
    // A scrollbar was held in the previous frame.
    bool scrollbarDrag = false;
    bool isSnap = false;
    float snapSpeed = kSnapSpeed;
    bool isInfinity = false;
    // The content position when the last drag began.
    engine::Vector2 dragStart;
    // Where a snap is taking the content.
    engine::Vector2 snapPos;
    bool IsSnapMoving = false;

    bool scrollSnap() const { return isSnap; }
    void SetScrollSnap(bool snap) { isSnap = snap; }
    bool infinity() const { return isInfinity; }
    void SetInfinity(bool on) { isInfinity = on; }
    // The first layout helper on the content or below it (inactive ones
    // too), looked up once; null when there is none.
    ILayoutHelper* layout();

    // A layout controller's layout pass, now; nothing for other helpers.
    void ResetLayout();
    // The enabled flag; the scrollbars shown follow it as interactable.
    void SetEnabled(bool enabled);
    // Moves the content and tells the listeners at once (a recycling list
    // re-binds its cells in this call).
    void SetContentPosition(engine::Vector2 position);
    // Snaps to the cell nearest the point changePos away from the viewport
    // centre.
    void GetSnapMovePos() { GetSnapMovePos(engine::Vector2::zero()); }
    void GetSnapMovePos(engine::Vector2 changePos);
    // The rectangle of the child nearest pos (content space, centred on the
    // child's anchored position); none when no child can be centred.
    std::optional<engine::Rect> GetNearRect(engine::Vector2 pos);
    // The short-flick window: more than 8 % and less than half of the view.
    static bool IsNextPage(float abs, float rectSize) { return rectSize * 0.08f < abs && abs < rectSize * 0.5f; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    LayoutController* layoutController();
    bool HasCells() const;
    bool ScrollbarHeld() const;
    void MoveToSnap();
    void WrapEndless(LayoutController* controller);
    engine::Vector2 viewSize() const;

    ILayoutHelper* lh = nullptr;
    engine::Ref<engine::Component> lhComponent;
    bool lookedUp = false;
};

}  // namespace LocalApplication
