/*
 * Keeps the press history and finds event cameras through the raycaster behind each hit.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/BaseRaycaster.h"

namespace engine {

void PointerEventData::SetPointerPress(GameObject* go) {
    // Setting the same object again must not push the current press into lastPress_.
    if (pointerPress_ == Ref<GameObject>(go)) return;
    lastPress_ = pointerPress_;
    pointerPress_ = go;
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

}  // namespace engine
