/*
 * Turns touches into pointer events. ProcessTouch refreshes the finger's data and ray, applies the
 * press and release rules, then either drops the data or goes on to hover and drag. pointerData
 * holds a pointer from its first touch to its release, while lastClicks_ carries the click history
 * over to the finger's next press. Handlers may change the same event data while they run, so the
 * pressed and dragged objects are read again between events.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/IUpdateSelectedHandler.h"

namespace engine {

bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    auto it = pointerData.find(id);
    if (it != pointerData.end()) {
        data = it->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto fresh = std::make_unique<PointerEventData>(eventSystem());
    fresh->pointerId = id;
    // The finger's earlier data was erased at its release, so the click history is restored from
    // what RemovePointerData saved.
    if (auto last = lastClicks_.find(id); last != lastClicks_.end()) {
        fresh->SetPointerPress(last->second.press.get());
        fresh->SetPointerPress(nullptr);  // leaves it as lastPress
        fresh->clickTime = last->second.time;
        fresh->clickCount = last->second.count;
    }
    data = fresh.get();
    pointerData[id] = std::move(fresh);
    return true;
}

// Must run after ProcessTouchPress has handled the release: clearing pointerPress there moves the
// pressed object into lastPress, which is saved here. The erase destroys data itself, so the
// caller's pointer is dead afterwards.
void PointerInputModule::RemovePointerData(const PointerEventData& data) {
    const int id = data.pointerId;
    lastClicks_[id] = LastClick{Ref<GameObject>(data.lastPress()), data.clickTime, data.clickCount};
    pointerData.erase(id);
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) {
    PointerEventData* data = nullptr;
    GetPointerData(id, data, false);
    return data;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
    PointerEventData* last = GetLastPointerEventData(pointerId);
    return last && last->pointerEnter() != nullptr;
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& input, bool& pressed, bool& released) {
    PointerEventData* data = nullptr;
    const bool created = GetPointerData(input.fingerId, data, true);
    data->Reset();
    // A finger without data counts as pressed in whatever phase it is first seen, so later steps
    // can rely on a press having been set up.
    pressed = created || input.phase == TouchPhase::Began;
    released = input.phase == TouchPhase::Canceled || input.phase == TouchPhase::Ended;
    if (created) data->position = input.position;
    // Taken before position is overwritten: a move from (100, 50) to (103, 54) gives (3, 4).
    data->delta = pressed ? Vector2::zero() : input.position - data->position;
    data->position = input.position;
    data->button = PointerEventData::InputButton::Left;
    // A cancelled touch casts no ray, and its old hit is cleared so that the release does not act
    // on it.
    if (input.phase == TouchPhase::Canceled) {
        data->pointerCurrentRaycast.Clear();
    } else {
        Raycast(*data);
    }
    return data;
}

void PointerInputModule::Raycast(PointerEventData& data) {
    if (EventSystem* es = eventSystem()) es->RaycastAll(data, raycastResultCache);
    data.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache);
    // The list is shared by all pointers, so hits left in it could reach the next cast.
    raycastResultCache.clear();
}

void PointerInputModule::ProcessTouch(const Touch& touch) {
    bool pressed = false;
    bool released = false;
    PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
    // A touch first seen in its Ended phase is both pressed and released, and gets both halves in
    // this one call.
    ProcessTouchPress(*data, pressed, released);
    if (released) {
        RemovePointerData(*data);
    } else {
        ProcessMove(*data);
        ProcessDrag(*data);
    }
}

void PointerInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
    GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.get();

    if (pressed) {
        pointerEvent.eligibleForClick = true;
        pointerEvent.delta = Vector2::zero();
        pointerEvent.dragging = false;
        pointerEvent.useDragThreshold = true;
        pointerEvent.pressPosition = pointerEvent.position;
        pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;
        // Runs before the down handlers, so an object that selects itself on pointer-down is not
        // deselected right after.
        DeselectIfSelectionChanged(currentOverGo, pointerEvent);
        if (pointerEvent.pointerEnter() != currentOverGo) {
            HandlePointerExitAndEnter(pointerEvent, currentOverGo);
            pointerEvent.SetPointerEnter(currentOverGo);
        }

        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, &IPointerDownHandler::OnPointerDown);
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

        const float now = Time::unscaledTime();
        // Compared before SetPointerPress below, which overwrites lastPress. The interval runs
        // from press to press: the same object pressed 0.2 s after a first click counts 2, after
        // 0.4 s it counts 1 again.
        if (newPressed && newPressed == pointerEvent.lastPress()) {
            const float sinceLast = now - pointerEvent.clickTime;
            pointerEvent.clickCount = sinceLast < kClickInterval ? pointerEvent.clickCount + 1 : 1;
        } else {
            pointerEvent.clickCount = 1;
        }
        pointerEvent.SetPointerPress(newPressed);
        pointerEvent.SetRawPointerPress(currentOverGo);
        pointerEvent.clickTime = now;

        // Looked up separately from the pressed object, so a button can take the press while a
        // list around it takes the drag.
        pointerEvent.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
        if (GameObject* drag = pointerEvent.pointerDrag()) {
            ExecuteEvents::Execute(drag, pointerEvent, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }

    if (released) {
        ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, &IPointerUpHandler::OnPointerUp);
        // Looked up afresh under the release point. An object that took the press through its down
        // handler is clicked only if it is also the click handler found here.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        GameObject* pressedGo = pointerEvent.pointerPress();
        if (pressedGo && pressedGo == clickHandler && pointerEvent.eligibleForClick) {
            ExecuteEvents::Execute(pressedGo, pointerEvent, &IPointerClickHandler::OnPointerClick);
        } else if (pointerEvent.pointerDrag() && pointerEvent.dragging) {
            // Sent before end-drag and before pointerDrag is cleared, so the drop handler can
            // still read what was dragged.
            ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, &IDropHandler::OnDrop);
        }
        pointerEvent.eligibleForClick = false;
        pointerEvent.SetPointerPress(nullptr);
        pointerEvent.SetRawPointerPress(nullptr);

        if (pointerEvent.pointerDrag() && pointerEvent.dragging) {
            ExecuteEvents::Execute(pointerEvent.pointerDrag(), pointerEvent, &IEndDragHandler::OnEndDrag);
        }
        pointerEvent.dragging = false;
        pointerEvent.SetPointerDrag(nullptr);

        // A lifted finger is over nothing.
        HandlePointerExitAndEnter(pointerEvent, nullptr);
    }
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
    HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject.get());
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 >= 100,
    // so reaching the threshold exactly starts the drag.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
    // A drag begins and continues only on updates where the pointer moved. The threshold is
    // measured from the press position, so slow movement still adds up.
    if (!pointerEvent.IsPointerMoving() || !pointerEvent.pointerDrag()) return;
    EventSystem* es = eventSystem();
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 0.0f;
    if (!pointerEvent.dragging &&
        ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold, pointerEvent.useDragThreshold)) {
        ExecuteEvents::Execute(pointerEvent.pointerDrag(), pointerEvent, &IBeginDragHandler::OnBeginDrag);
        // Set after the handler, so OnBeginDrag still sees dragging as false.
        pointerEvent.dragging = true;
    }
    if (!pointerEvent.dragging) return;
    // A drag is no press: the pressed object lets go and cannot be clicked.
    if (pointerEvent.pointerPress() != pointerEvent.pointerDrag()) {
        // When one object is both pressed and dragged this is skipped: it keeps its press and can
        // still be clicked at the release.
        ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, &IPointerUpHandler::OnPointerUp);
        pointerEvent.eligibleForClick = false;
        pointerEvent.SetPointerPress(nullptr);
        pointerEvent.SetRawPointerPress(nullptr);
    }
    // Begin-drag handlers may have ended the drag (a cell taking over).
    if (GameObject* drag = pointerEvent.pointerDrag()) {
        ExecuteEvents::Execute(drag, pointerEvent, &IDragHandler::OnDrag);
    }
}

void PointerInputModule::ProcessScroll(Vector2 scrollDelta, Vector2 position) {
    if (scrollDelta.sqrMagnitude() <= 0.0f) return;
    PointerEventData* data = GetLastPointerEventData(0);
    // A hovering mouse has no pointer data: a one-off one at its position.
    PointerEventData hover(eventSystem());
    // While finger 0 has data, its last hit is used and the position argument is ignored.
    if (!data) {
        data = &hover;
        data->position = position;
        Raycast(*data);
    }
    data->scrollDelta = scrollDelta;
    GameObject* over = data->pointerCurrentRaycast.gameObject.get();
    ExecuteEvents::ExecuteHierarchy(over, *data, &IScrollHandler::OnScroll);
    // A finger's data outlives this call; without the reset IsScrolling would go on reporting this
    // turn.
    data->scrollDelta = Vector2::zero();
}

bool PointerInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    // No event system or no selection counts as unused, and nothing is sent.
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.used();
}

void PointerInputModule::ClearSelection() {
    BaseEventData& data = GetBaseEventData();
    // Only exits are sent here, with no pointer-up or end-drag, and they need the pointers before
    // the clear. lastClicks_ is kept.
    for (auto& [id, pointer] : pointerData) HandlePointerExitAndEnter(*pointer, nullptr);
    pointerData.clear();
    if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr, &data);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* es = eventSystem();
    if (!es) return;
    // Compares the select handler and not the hit itself, so pressing a child of the selected
    // object keeps the selection. Pressing something without a handler clears it.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &pointerEvent);
}

}  // namespace engine
