#pragma once
// A list cell whose item the finger can pull out of the list (goods onto
// the garden, flowers out of a list). While the finger presses the cell the
// list stays still; when the finger leaves the cell the subclass's
// StartDrag decides: true, it carries the item and the list's part of the
// gesture ends (the list snaps); false, the list takes the gesture over and
// follows the finger.
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/ui/lists/ContentChanger.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {

template <typename T>
class DraggableContent : public ContentChanger<T>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    // The finger went down here and the gesture still belongs to the cell.
    bool pointing = false;
    // The scroll view that got this gesture's begin-drag.
    engine::Ref<ScrollController> parentScroller;
    // From a release until it is dealt with later in the frame.
    bool isPointerUp = false;

    void OnPointerDown(engine::PointerEventData&) override { pointing = true; }

    void OnPointerUp(engine::PointerEventData&) override {
        isPointerUp = true;
        // A pointer exit that comes with the release in this frame is no
        // drag-out; the gesture ends before the late updates.
        EndPress().Forget();
    }

    void OnPointerExit(engine::PointerEventData& eventData) override {
        if (!pointing || isPointerUp) return;
        if (StartDrag(eventData)) {
            OnEndDrag(eventData);
        } else {
            pointing = false;
        }
    }

    void OnBeginDrag(engine::PointerEventData& eventData) override {
        parentScroller = this->gameObject()->template GetComponentInParent<ScrollController>();
        // The drag start is what the list snaps from.
        if (ScrollController* sc = parentScroller.get()) sc->OnBeginDrag(eventData);
    }

    void OnDrag(engine::PointerEventData& eventData) override {
        if (pointing) return;
        if (ScrollController* sc = parentScroller.get()) sc->OnDrag(eventData);
    }

    void OnEndDrag(engine::PointerEventData& eventData) override {
        ScrollController* sc = parentScroller.get();
        parentScroller = nullptr;
        if (sc) sc->OnEndDrag(eventData);
    }

protected:
    // True when the subclass has begun carrying the item; false leaves the
    // gesture to the list.
    virtual bool StartDrag(engine::PointerEventData& eventData) = 0;

private:
    engine::Task<void> EndPress() {
        co_await engine::Yield(engine::FramePhase::PreLateUpdate, engine::GetCancellationTokenOnDestroy(this));
        pointing = false;
        isPointerUp = false;
    }
};

}  // namespace LocalApplication
