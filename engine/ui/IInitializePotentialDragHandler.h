#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// A press began on a drag handler; a drag may follow.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
