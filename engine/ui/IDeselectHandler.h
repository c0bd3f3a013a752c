#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class BaseEventData;

// The object stopped being the selection.
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
