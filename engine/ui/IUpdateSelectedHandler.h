#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class BaseEventData;

// Sent to the selected object every frame.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

}  // namespace engine
