#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// The press was released over the object it began on.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
