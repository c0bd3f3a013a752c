/*
 * Drives the UI from the selected object's update event, touch 0 and the mouse wheel, in that
 * order, and sets or clears the selection when the module is switched on or off.
 */
#include "game/core/input/CustomInputModule.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace LocalApplication {

void CustomInputModule::Process() {
    SendUpdateEventToSelectedObject();
    // The count is checked first because index 0 exists only while something touches.
    if (engine::Input::touchCount() > 0) ProcessTouch(engine::Input::GetTouch(0));
    const engine::Vector3 mouse = engine::Input::mousePosition();
    ProcessScroll(engine::Input::mouseScrollDelta(), {mouse.x, mouse.y});
}

void CustomInputModule::ActivateModule() {
    engine::EventSystem* system = eventSystem();
    if (system == nullptr) return;
    engine::GameObject* toSelect = system->currentSelectedGameObject();
    if (toSelect == nullptr) toSelect = system->firstSelectedGameObject();
    system->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void CustomInputModule::DeactivateModule() { ClearSelection(); }

}  // namespace LocalApplication
