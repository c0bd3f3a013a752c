#pragma once
// The standard pointer rules, for modules that turn touches into events:
//   press    the pointer may become a click; press position and ray are
//            kept; a selection elsewhere is cleared; enter/exit follow the
//            pointer; the down handler up the hierarchy (or else the click
//            handler) becomes the pressed object; a potential drag is set up.
//            Pressing the same object again within 0.3 s (unscaled) counts
//            up clickCount, otherwise it is 1.
//   move     enter and exit as the pointer crosses objects.
//   drag     past the event system's drag threshold the drag handler gets
//            begin-drag, then drag on every move; the pressed object gets
//            pointer-up then and can no longer be clicked.
//   release  pointer-up to the pressed object; click when released over it
//            and still eligible, else drop where the pointer is if a drag
//            was on; end-drag; exit from everything entered.
//   scroll   the wheel goes to the scroll handler up the hierarchy from the
//            object under finger 0, or under the mouse while it is up.
// Pointer data is kept per finger number.
#include <map>
#include <memory>

#include "engine/input/Touch.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
public:
    static constexpr float kClickInterval = 0.3f;

    // True while the finger's pointer is over an object that takes rays.
    bool IsPointerOverGameObject(int pointerId) override;

protected:
    // The pointer data of a finger; created when missing and create is set.
    // Returns true when it was created.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(const PointerEventData& data);
    // Updates the finger's pointer data from the touch and casts its ray.
    PointerEventData* GetTouchPointerEventData(const Touch& input, bool& pressed, bool& released);
    PointerEventData* GetLastPointerEventData(int id);

    // Press, move, drag and release of one touch; the pointer data goes
    // with the release.
    void ProcessTouch(const Touch& touch);
    virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
    virtual void ProcessMove(PointerEventData& pointerEvent);
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    // Sends a wheel turn (nothing when zero); position is the mouse's,
    // used while finger 0 is not down.
    void ProcessScroll(Vector2 scrollDelta, Vector2 position);

    // Sends the update-selected event; true when the selection used it.
    bool SendUpdateEventToSelectedObject();
    // Exit for every pointer, forget them, clear the selection.
    void ClearSelection();
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);

    static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);

    std::map<int, std::unique_ptr<PointerEventData>> pointerData;

private:
    // Casts the pointer's ray; the top-most hit becomes its current one.
    void Raycast(PointerEventData& data);

    // What a finger's last press leaves for counting the next one, kept
    // after its pointer data is dropped at the release.
    struct LastClick {
        Ref<GameObject> press;
        float time = 0.0f;
        int count = 0;
    };
    std::map<int, LastClick> lastClicks_;
};

}  // namespace engine
