#pragma once
// Turns the pointer and drag events the UI sends to its object into
// streams. Each stream hands on the event's data while it is delivered (do
// not keep the pointer) and completes when the component is destroyed; a
// subscription made after that completes at once. Having the component
// makes the object a receiver of these events, so it takes presses, clicks
// and drags that would otherwise go to a parent.
#include <array>
#include <cstddef>
#include <memory>

#include "engine/async/IObservable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

namespace LocalApplication {

class ObservableEventTrigger final : public engine::Behaviour,
                                     public engine::IPointerEnterHandler,
                                     public engine::IPointerExitHandler,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerClickHandler,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler,
                                     public engine::IDropHandler {
public:
    using Stream = engine::IObservable<engine::PointerEventData*>;

    ObservableEventTrigger();

    Stream OnPointerEnterAsObservable() const { return StreamOf(Kind::PointerEnter); }
    Stream OnPointerExitAsObservable() const { return StreamOf(Kind::PointerExit); }
    Stream OnPointerDownAsObservable() const { return StreamOf(Kind::PointerDown); }
    Stream OnPointerUpAsObservable() const { return StreamOf(Kind::PointerUp); }
    Stream OnPointerClickAsObservable() const { return StreamOf(Kind::PointerClick); }
    Stream OnBeginDragAsObservable() const { return StreamOf(Kind::BeginDrag); }
    Stream OnDragAsObservable() const { return StreamOf(Kind::Drag); }
    Stream OnEndDragAsObservable() const { return StreamOf(Kind::EndDrag); }
    Stream OnDropAsObservable() const { return StreamOf(Kind::Drop); }

    void OnPointerEnter(engine::PointerEventData& eventData) override { Raise(Kind::PointerEnter, eventData); }
    void OnPointerExit(engine::PointerEventData& eventData) override { Raise(Kind::PointerExit, eventData); }
    void OnPointerDown(engine::PointerEventData& eventData) override { Raise(Kind::PointerDown, eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { Raise(Kind::PointerUp, eventData); }
    void OnPointerClick(engine::PointerEventData& eventData) override { Raise(Kind::PointerClick, eventData); }
    void OnBeginDrag(engine::PointerEventData& eventData) override { Raise(Kind::BeginDrag, eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { Raise(Kind::Drag, eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { Raise(Kind::EndDrag, eventData); }
    void OnDrop(engine::PointerEventData& eventData) override { Raise(Kind::Drop, eventData); }

protected:
    void OnDestroy() override;

private:
    enum class Kind : std::size_t {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        BeginDrag,
        Drag,
        EndDrag,
        Drop,
        Count
    };
    struct Channel {
        engine::Event<engine::PointerEventData*> next;
        engine::Event<> completed;
    };
    using Channels = std::array<Channel, static_cast<std::size_t>(Kind::Count)>;

    Stream StreamOf(Kind kind) const;
    void Raise(Kind kind, engine::PointerEventData& eventData);

    // Shared with the subscriptions, which may outlive the component.
    std::shared_ptr<Channels> channels_;
};

}  // namespace LocalApplication
