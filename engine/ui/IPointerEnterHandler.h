#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// The pointer came over the object (or one of its children).
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
