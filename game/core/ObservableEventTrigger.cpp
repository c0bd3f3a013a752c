#include "game/core/ObservableEventTrigger.h"

#include <utility>

#include "engine/async/Disposable.h"

namespace LocalApplication {

ObservableEventTrigger::ObservableEventTrigger() : channels_(std::make_shared<Channels>()) {}

ObservableEventTrigger::Stream ObservableEventTrigger::StreamOf(Kind kind) const {
    const auto index = static_cast<std::size_t>(kind);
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
        return engine::Disposable::Create([weak, index, nextId, completedId] {
            if (const auto alive = weak.lock()) {
                (*alive)[index].next.Remove(nextId);
                (*alive)[index].completed.Remove(completedId);
            }
        });
    });
}

void ObservableEventTrigger::Raise(Kind kind, engine::PointerEventData& eventData) {
    // Held for the call: an observer may destroy the component.
    const auto channels = channels_;
    if (channels) (*channels)[static_cast<std::size_t>(kind)].next.Invoke(&eventData);
}

void ObservableEventTrigger::OnDestroy() {
    const auto channels = std::move(channels_);
    if (!channels) return;
    for (Channel& channel : *channels) {
        channel.next.Clear();
        channel.completed.Invoke();
        channel.completed.Clear();
    }
}

}  // namespace LocalApplication
