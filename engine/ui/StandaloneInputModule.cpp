/*
 * Drives the selected object's update, then the touches, then the wheel, which scrolls at the
 * mouse position.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void StandaloneInputModule::Process() {
    SendUpdateEventToSelectedObject();
    for (const Touch& touch : Input::touches()) ProcessTouch(touch);
    const Vector3 mouse = Input::mousePosition();
    ProcessScroll(Input::mouseScrollDelta(), {mouse.x, mouse.y});
}

void StandaloneInputModule::ActivateModule() {
    EventSystem* es = eventSystem();
    if (!es) return;
    GameObject* toSelect = es->currentSelectedGameObject();
    // An existing selection wins over the configured first object; if neither exists, null is
    // passed on and nothing gets selected.
    if (!toSelect) toSelect = es->firstSelectedGameObject();
    es->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

}  // namespace engine
