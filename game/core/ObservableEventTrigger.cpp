/*
 * Awake hooks one listener per event kind into the object's EventTrigger, and each listener
 * forwards to the channel with the same index. StreamOf builds streams that subscribe to such a
 * channel, and OnDestroy unhooks the listeners and completes the channels. The channel array is
 * owned by the component, while streams and subscriptions hold it weakly.
 */
#include "game/core/ObservableEventTrigger.h"

#include <iterator>
#include <utility>

#include "engine/async/Disposable.h"
#include "engine/core/GameObject.h"

namespace LocalApplication {

namespace {

// The trigger's event type of each stream, in the order of Kind.
constexpr engine::EventTriggerType kTriggerTypes[] = {
    engine::EventTriggerType::PointerEnter, engine::EventTriggerType::PointerExit,
    engine::EventTriggerType::PointerDown,  engine::EventTriggerType::PointerUp,
    engine::EventTriggerType::PointerClick, engine::EventTriggerType::BeginDrag,
    engine::EventTriggerType::Drag,         engine::EventTriggerType::EndDrag,
    engine::EventTriggerType::Drop,
};

}  // namespace

ObservableEventTrigger::ObservableEventTrigger() : channels_(std::make_shared<Channels>()) {
    // Catches a kind added without a table entry, but not a wrong order: the index is used for
    // both the table and the channels, so the two must be changed in step.
    static_assert(std::size(kTriggerTypes) == kKindCount);
}

void ObservableEventTrigger::Awake() {
    engine::EventTrigger* trigger = gameObject()->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = gameObject()->AddComponent<engine::EventTrigger>();
    trigger_ = trigger;
    // The trigger can outlast this component, so the listeners hold a Ref, which reads as null
    // once the component is gone, instead of a bare this.
    const engine::Ref<ObservableEventTrigger> self(this);
    for (std::size_t index = 0; index < kKindCount; ++index) {
        listenerIds_[index] = trigger->Get(kTriggerTypes[index]).Add([self, index](engine::PointerEventData& data) {
            ObservableEventTrigger* owner = self.get();
            if (owner == nullptr || !owner->isActiveAndEnabled()) return;
            // Held for the call: an observer may destroy the component.
            if (const auto channels = owner->channels_) (*channels)[index].next.Invoke(&data);
        });
    }
}

ObservableEventTrigger::Stream ObservableEventTrigger::StreamOf(Kind kind) const {
    const auto index = static_cast<std::size_t>(kind);
    // The weak pointer lets a stream be kept for any length of time without prolonging the
    // channels' life. When the lock fails the component is gone, and the subscriber gets its
    // completion with an empty Disposable.
    return Stream([weak = std::weak_ptr<Channels>(channels_), index](Stream::OnNext onNext,
                                                                     Stream::OnCompleted onCompleted) {
        const auto channels = weak.lock();
        if (!channels) {
            onCompleted();
            return engine::Disposable();
        }
        Channel& channel = (*channels)[index];
        const auto nextId = channel.next.Add([onNext = std::move(onNext)](engine::PointerEventData* data) {
            onNext(data);
        });
        const auto completedId = channel.completed.Add(std::move(onCompleted));
        // Disposing late is harmless: once the channels are gone the lock fails and there is
        // nothing to remove.
        return engine::Disposable::Create([weak, index, nextId, completedId] {
            if (const auto alive = weak.lock()) {
                (*alive)[index].next.Remove(nextId);
                (*alive)[index].completed.Remove(completedId);
            }
        });
    });
}

void ObservableEventTrigger::OnDestroy() {
    if (engine::EventTrigger* trigger = trigger_.get()) {
        for (std::size_t index = 0; index < kKindCount; ++index) {
            trigger->Get(kTriggerTypes[index]).Remove(listenerIds_[index]);
        }
    }
    // Moving the pointer out leaves channels_ null, so a stream requested from a completion
    // handler completes at once. The local copy keeps the array alive until the loop is done.
    const auto channels = std::move(channels_);
    if (!channels) return;
    for (Channel& channel : *channels) {
        // Value handlers are dropped before completion is announced, so a channel delivers no
        // event to them after it has completed.
        channel.next.Clear();
        channel.completed.Invoke();
        channel.completed.Clear();
    }
}

}  // namespace LocalApplication
