#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class BaseEventData;

// The object became the event system's selection.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace engine
