/*
 * Answers an event's questions about input module and selection by asking its event system;
 * without one, the getters give null and a selection change is dropped.
 */
#include "engine/ui/BaseEventData.h"

#include "engine/ui/EventSystem.h"

namespace engine {

BaseInputModule* BaseEventData::currentInputModule() const {
    return eventSystem_ ? eventSystem_->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* selected) {
    if (eventSystem_) eventSystem_->SetSelectedGameObject(selected, this);
}

}  // namespace engine
