/*
 * Adds snapping to a cell and endless wrapping to a scroll rectangle. Ending a drag or letting go
 * of a scrollbar makes GetSnapMovePos pick a cell, and Update then moves the content there step by
 * step through MoveToSnap. In endless mode Update also lets WrapEndless carry cells round when the
 * layout controller is disabled; movement not yet given to the content waits in that controller's
 * scroll size, which OnBeginDrag clears and GetSnapMovePos reads. The snap step comes before the
 * wrap in a frame, so the wrap works on the new position.
 */
#include "game/ui/lists/ScrollController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/ui/lists/LayoutController.h"
#include "game/ui/lists/ScrollbarChecker.h"

namespace LocalApplication {

namespace {

engine::RectTransform* ChildRect(const engine::RectTransform* parent, int index) {
    return dynamic_cast<engine::RectTransform*>(parent->GetChild(index));
}

}  // namespace

ILayoutHelper* ScrollController::layout() {
    // Kept once found; until then looked for again, because the lists add
    // their helper after the template has woken the view.
    if (lh && lhComponent) return lh;
    lh = nullptr;
    engine::RectTransform* c = content();
    if (!c) return nullptr;
    if (auto* found = c->gameObject()->GetComponentInChildren<ILayoutHelper>(true)) {
        lh = found;
        lhComponent = dynamic_cast<engine::Component*>(found);
    }
    return lh;
}

// Also null when the layout found is another kind of helper; callers then leave out their layout
// step.
LayoutController* ScrollController::layoutController() { return dynamic_cast<LayoutController*>(layout()); }

void ScrollController::ResetLayout() {
    if (LayoutController* controller = layoutController()) controller->LayoutSet();
}

void ScrollController::SetEnabled(bool enabled) {
    ScrollRect::SetEnabled(enabled);
    for (engine::Scrollbar* bar : {horizontalScrollbar(), verticalScrollbar()}) {
        // A bar that is switched off keeps the interactable state it had.
        if (bar && bar->gameObject()->activeSelf()) bar->SetInteractable(enabled);
    }
}

void ScrollController::SetContentPosition(engine::Vector2 position) {
    engine::RectTransform* c = content();
    if (!c) return;
    c->SetAnchoredPosition(position);
    // The event is raised by hand so that listeners such as a recycling list follow a position set
    // by code; its value is the anchored position itself.
    onValueChanged().Invoke(position);
}

void ScrollController::OnEnable() {
    ScrollRect::OnEnable();
    ResetLayout();
}

void ScrollController::OnBeginDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    isDrag = true;
    // A new drag takes over from a running snap, which would otherwise pull the content back every
    // frame.
    IsSnapMoving = false;
    if (LayoutController* controller = layoutController()) controller->SetScrollSize(engine::Vector2::zero());
    if (isSnap && (horizontal() || vertical()) && content()) dragStart = content()->anchoredPosition();
}

void ScrollController::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    isDrag = false;
    if (!isSnap || !(horizontal() || vertical()) || !content()) return;
    const engine::Vector2 move = content()->anchoredPosition() - dragStart;
    const engine::Vector2 size = viewSize();
    engine::Vector2 push;
    for (int axis = 0; axis < 2; ++axis) {
        // The push goes against the movement, because content moving left brings up what lies to
        // the right: in a view 400 wide, a move of -150 that counts as a page gives +200, so the
        // search starts half a view further on.
        if (IsNextPage(std::abs(move[axis]), size[axis])) push[axis] = -0.5f * size[axis] * engine::Mathf::Sign(move[axis]);
    }
    // Takes away the speed left from the drag, even when no cell to snap to is found afterwards.
    SetVelocity(engine::Vector2::zero());
    GetSnapMovePos(push);
}

engine::Vector2 ScrollController::viewSize() const {
    engine::RectTransform* view = viewRect();
    return view ? view->rect().size() : engine::Vector2::zero();
}

bool ScrollController::HasCells() const {
    const engine::RectTransform* c = content();
    return c && c->childCount() > 0;
}

void ScrollController::GetSnapMovePos(engine::Vector2 changePos) {
    if (!HasCells()) return;
    engine::RectTransform* c = content();
    const engine::Vector2 v = viewSize();
    const engine::Vector2 pivot = c->pivot();
    // o is the view's centre seen from the content's pivot, t the content's point there, shifted
    // by changePos. With a view 400 wide, pivot x 0, no push and the content at -300, t.x is 200 +
    // 300 = 500; a nearest cell centred at 600 then gives snapPos.x = -(600 - 200) = -400.
    const engine::Vector2 o(v.x * (0.5f - pivot.x), v.y * (0.5f - pivot.y));
    const engine::Vector2 t = o + changePos - c->anchoredPosition();
    const std::optional<engine::Rect> near = GetNearRect(t);
    // Nothing can be centred (a content narrower than its view): stay.
    if (!near) return;
    snapPos = -(near->center() - o);

    ILayoutHelper* helper = layout();
    if (isInfinity && helper && c->childCount() >= 2) {
        const engine::Vector2 reference = helper->scrollSize();
        const engine::Vector2 space = helper->space();
        engine::RectTransform* firstChild = ChildRect(c, 0);
        engine::RectTransform* lastChild = ChildRect(c, c->childCount() - 1);
        const engine::Rect first = firstChild ? firstChild->rect() : engine::Rect();
        const engine::Rect last = lastChild ? lastChild->rect() : engine::Rect();
        // A target before the first cell lands one cell step before it,
        // where the list brings its last cell round to the front.
        if (horizontal() && t.x < reference.x && !engine::Mathf::Approximately(t.x, reference.x)) {
            // Two cells 100 wide with a space of 10 give 50 + 10 + 50 = 110, the distance between
            // their centres.
            snapPos.x += first.width * 0.5f + space.x + last.width * 0.5f;
        }
        // y grows upwards, so here a target before the first cell has the larger y and the step is
        // taken off.
        if (vertical() && t.y > reference.y && !engine::Mathf::Approximately(t.y, reference.y)) {
            snapPos.y -= first.height * 0.5f + space.y + last.height * 0.5f;
        }
    }
    // kArrived is compared with a squared distance. A content already in place starts no movement,
    // and so MoveToSnap plays no sound.
    IsSnapMoving = (snapPos - c->anchoredPosition()).sqrMagnitude() >= kArrived;
}

std::optional<engine::Rect> ScrollController::GetNearRect(engine::Vector2 pos) {
    engine::RectTransform* c = content();
    if (!c) return std::nullopt;
    const engine::Vector2 half = viewSize() * 0.5f;
    const engine::Vector2 contentSize = c->rect().size();
    std::optional<engine::Rect> best;
    float bestDistance = 0.0f;
    for (int i = 0; i < c->childCount(); ++i) {
        engine::RectTransform* child = ChildRect(c, i);
        if (!child) continue;
        const engine::Vector2 at = child->anchoredPosition();
        if (!isInfinity) {
            // Cells too near an end cannot be brought to the centre.
            const engine::Vector2 m = engine::Vector2::Min(at, contentSize - at);
            // A content 1000 wide in a view of 400 leaves centres from 200 to 800: a cell at 900
            // has m.x = 100 and is passed over.
            if (horizontal() && std::abs(m.x) < half.x) continue;
            if (vertical() && std::abs(m.y) < half.y) continue;
        }
        const engine::Vector2 size = child->rect().size();
        // The anchored position is taken as the cell's centre, which fits a pivot in the middle.
        const engine::Rect r(at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y);
        // A cell that holds the point wins at once; otherwise the nearest centre does, and on a
        // tie the earlier child.
        if (r.Contains(pos)) return r;
        const float distance = (r.center() - pos).sqrMagnitude();
        if (!best || distance < bestDistance) {
            best = r;
            bestDistance = distance;
        }
    }
    return best;
}

bool ScrollController::ScrollbarHeld() const {
    // A horizontal checker speaks for the view; only without one does the
    // vertical bar count.
    if (auto* h = dynamic_cast<ScrollbarChecker*>(horizontalScrollbar())) return h->IsDrag;
    if (auto* v = dynamic_cast<ScrollbarChecker*>(verticalScrollbar())) return v->IsDrag;
    return false;
}

void ScrollController::Update() {
    // MoveToSnap and WrapEndless use the content without testing it, so this check has to stay in
    // front of them.
    if (!HasCells()) return;
    if (ScrollbarHeld()) {
        scrollbarDrag = true;
        IsSnapMoving = false;
    } else if (scrollbarDrag) {
        scrollbarDrag = false;
        // The first frame without a held bar counts as letting go; with no push, the search starts
        // from the view's centre.
        if (isSnap) GetSnapMovePos(engine::Vector2::zero());
    }
    if (IsSnapMoving) MoveToSnap();
    if (isInfinity) {
        LayoutController* controller = layoutController();
        // An enabled controller lays its children out every frame itself.
        if (controller && !controller->enabled()) WrapEndless(controller);
    }
}

void ScrollController::MoveToSnap() {
    engine::RectTransform* c = content();
    SetVelocity(engine::Vector2::zero());
    const engine::Vector2 now = c->anchoredPosition();
    engine::Vector2 step = snapPos - now;
    const float length = step.magnitude();
    // snapSpeed is a distance per call, whatever the frame time: with a speed of 50 and 120 to go,
    // the steps are 50, 50 and 20.
    if (length > snapSpeed) step = step * (snapSpeed / length);
    c->SetAnchoredPosition(now + step);
    if ((snapPos - c->anchoredPosition()).sqrMagnitude() < kArrived) {
        IsSnapMoving = false;
        snapPos = c->anchoredPosition();
        SoundManager::Instance()->PlaySe(SoundId::se02_page);
    }
}

void ScrollController::WrapEndless(LayoutController* controller) {
    engine::RectTransform* c = content();
    // shift starts with what earlier frames left over, so p + shift is where the content would
    // stand had it been moved at once.
    engine::Vector2 shift = controller->scrollSize();
    const engine::Vector2 space = controller->space();
    const engine::RectOffset pad = controller->padding();
    const engine::Vector2 contentSize = c->rect().size();
    const engine::Vector2 p = c->anchoredPosition();
    // This is the length of all cells with one space each: 5 cells of 100 with a space of 10 and
    // no padding make a content of 540 and a jump of 550, which puts a cell exactly one step past
    // the other end.
    const float jumpX = contentSize.x + space.x - static_cast<float>(pad.horizontal());
    const float jumpY = contentSize.y + space.y - static_cast<float>(pad.vertical());
    // Each pass moves one cell from one end to the other; a view moved by
    // more than the whole content in one frame still ends, and a cell with
    // no extent would turn the loop forever.
    const int passes = c->childCount() + 1;
    for (int pass = 0; pass < passes; ++pass) {
        engine::RectTransform* first = ChildRect(c, 0);
        engine::RectTransform* last = ChildRect(c, c->childCount() - 1);
        if (!first || !last) break;
        bool moved = false;
        if (horizontal()) {
            const float a = p.x + shift.x;
            const float firstStep = first->rect().width + space.x;
            const float lastStep = last->rect().width + space.x;
            if (firstStep <= 0.0f || lastStep <= 0.0f) break;
            // The first cell goes to the back once it and its space have left the view. With a
            // step of 110 and a = -120, shift.x grows by 110; the next pass sees a = -10 and moves
            // nothing.
            if (firstStep <= -a) {
                shift.x += firstStep;
                first->SetAnchoredPosition(first->anchoredPosition() + engine::Vector2(jumpX, 0.0f));
                first->SetAsLastSibling();
                moved = true;
            } else if (a > 0.0f) {
                // A positive a means a gap before the first cell, which the last cell fills.
                shift.x -= lastStep;
                last->SetAnchoredPosition(last->anchoredPosition() - engine::Vector2(jumpX, 0.0f));
                last->SetAsFirstSibling();
                moved = true;
            }
        }
        if (vertical()) {
            // The horizontal part may have changed the sibling order, so both ends are read again.
            first = ChildRect(c, 0);
            last = ChildRect(c, c->childCount() - 1);
            const float b = p.y + shift.y;
            const float firstStep = first->rect().height + space.y;
            const float lastStep = last->rect().height + space.y;
            if (firstStep <= 0.0f || lastStep <= 0.0f) break;
            // The signs are mirrored because the content moves up as y grows: with a step of 110,
            // b = 120 sends the first cell below the last.
            if (b >= firstStep) {
                shift.y -= firstStep;
                first->SetAnchoredPosition(first->anchoredPosition() - engine::Vector2(0.0f, jumpY));
                first->SetAsLastSibling();
                moved = true;
            } else if (b < 0.0f) {
                shift.y += lastStep;
                last->SetAnchoredPosition(last->anchoredPosition() + engine::Vector2(0.0f, jumpY));
                last->SetAsFirstSibling();
                moved = true;
            }
        }
        if (!moved) break;
    }
    controller->SetScrollSize(shift);
    // During a drag the content stays where the drag put it and the shift waits in the controller;
    // an Update after the drag adds it.
    if (isDrag || shift.sqrMagnitude() < kArrived) return;
    c->SetAnchoredPosition(p + shift);
    // Left in place, the shift would be added again in the next frame. The cells moved along with
    // the content, so the layout is then set anew.
    controller->SetScrollSize(engine::Vector2::zero());
    ResetLayout();
}

}  // namespace LocalApplication
