#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// A drag ended over the object.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
