#pragma once
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class BaseEventData;

// The selected object was submitted (return key).
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace engine
