#pragma once
// Turns the pointer and drag events the UI sends to its object into
// streams. Each stream hands on the event's data while it is delivered (do
// not keep the pointer) and completes when the component is destroyed; a
// subscription made after that completes at once.
//
// The events come from the object's engine::EventTrigger, which the
// component adds when it wakes (or shares, when the object has one), so
// pointer events are dispatched in one place. That trigger makes the object
// a receiver of these events: it takes presses, clicks and drags that would
// otherwise go to a parent, and it stays on the object after this component
// goes. While this component is disabled its streams hear nothing.
#include <array>
#include <cstddef>
#include <memory>

#include "engine/async/IObservable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

namespace LocalApplication {

class ObservableEventTrigger final : public engine::Behaviour {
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

protected:
    void Awake() override;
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
    static constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::Count);
    struct Channel {
        engine::Event<engine::PointerEventData*> next;
        engine::Event<> completed;
    };
    using Channels = std::array<Channel, kKindCount>;

    Stream StreamOf(Kind kind) const;

    // Shared with the subscriptions, which may outlive the component.
    std::shared_ptr<Channels> channels_;
    engine::Ref<engine::EventTrigger> trigger_;
    std::array<engine::EventHandlerId, kKindCount> listenerIds_{};
};

}  // namespace LocalApplication
