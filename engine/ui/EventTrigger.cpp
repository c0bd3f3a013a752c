/*
 * Keeps one listener list per event type, indexed by the enum's value; Get creates a missing list,
 * while Has and Send only look, so an event without listeners allocates nothing.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Listeners& EventTrigger::Get(EventTriggerType type) {
    std::unique_ptr<Listeners>& slot = listeners_[static_cast<std::size_t>(type)];
    if (!slot) slot = std::make_unique<Listeners>();
    return *slot;
}

bool EventTrigger::Has(EventTriggerType type) const {
    const std::unique_ptr<Listeners>& slot = listeners_[static_cast<std::size_t>(type)];
    return slot && slot->Count() > 0;
}

void EventTrigger::Send(EventTriggerType type, PointerEventData& eventData) {
    if (Listeners* listeners = listeners_[static_cast<std::size_t>(type)].get()) listeners->Invoke(eventData);
}

}  // namespace engine
