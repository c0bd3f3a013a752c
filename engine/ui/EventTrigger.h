#pragma once
// Answers every pointer event that reaches its object (enter, exit, down,
// up, click, drags, drop, scroll) and hands each to the listeners of its
// type, when there are any. Because the press stops here, a tap on the
// object never becomes a click of a clickable parent (the closing panel
// behind a window).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace engine {

enum class EventTriggerType : std::uint8_t {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    InitializePotentialDrag = 5,
    BeginDrag = 6,
    Drag = 7,
    EndDrag = 8,
    Drop = 9,
    Scroll = 10,
};

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    static constexpr std::size_t kTypeCount = 11;
    using Listeners = Event<PointerEventData&>;

    // The listeners of one event type, made on first use.
    Listeners& Get(EventTriggerType type);
    // Whether any listener of that type exists.
    bool Has(EventTriggerType type) const;

    void OnPointerEnter(PointerEventData& eventData) override { Send(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Send(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Send(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Send(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Send(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Send(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Send(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Send(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Send(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Send(EventTriggerType::Drop, eventData); }
    void OnScroll(PointerEventData& eventData) override { Send(EventTriggerType::Scroll, eventData); }

private:
    void Send(EventTriggerType type, PointerEventData& eventData);

    // Most triggers only shield their object; listeners are made as asked.
    std::array<std::unique_ptr<Listeners>, kTypeCount> listeners_;
};

}  // namespace engine
