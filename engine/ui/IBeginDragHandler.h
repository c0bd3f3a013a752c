#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// The pointer moved past the drag threshold.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
