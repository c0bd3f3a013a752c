/*
 * Ties an input module to the event system on its own object and turns pointer movement into enter
 * and exit events. The system is told to update its modules on each enable and disable. Between
 * calls the pointer data keeps the last entered object and the hovered list, and the difference
 * from the new target decides who is notified.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

void BaseInputModule::Awake() {
    if (!eventSystem()) gameObject()->AddComponent<EventSystem>();
}

void BaseInputModule::OnEnable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates) {
        if (r.gameObject) return r;
    }
    return RaycastResult{};
}

// The outer climb starts at g1, so the first match is the closest shared ancestor; an object
// paired with its own descendant yields itself.
GameObject* BaseInputModule::FindCommonRoot(GameObject* g1, GameObject* g2) {
    if (!g1 || !g2) return nullptr;
    for (Transform* t1 = g1->transform(); t1; t1 = t1->parent()) {
        for (Transform* t2 = g2->transform(); t2; t2 = t2->parent()) {
            if (t1 == t2) return t1->gameObject();
        }
    }
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    // Leaving everything: exit to all hovered objects.
    if (!newEnterTarget || !data.pointerEnter()) {
        // Moved to a local first, so a handler that touches data.hovered cannot disturb this loop.
        std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& h : hovered) {
            ExecuteEvents::Execute(h.get(), data, &IPointerExitHandler::OnPointerExit);
        }
        if (!newEnterTarget) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (data.pointerEnter() == newEnterTarget) return;

    // Moving from A/B/C to A/D has root A: C and B get exit, then D gets enter, and A hears
    // nothing.
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter(), newEnterTarget);
    if (GameObject* old = data.pointerEnter()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (commonRoot && commonRoot->transform() == t) break;
            ExecuteEvents::Execute(t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
            std::erase(data.hovered, Ref<GameObject>(t->gameObject()));
        }
    }
    data.SetPointerEnter(newEnterTarget);
    for (Transform* t = newEnterTarget->transform(); t; t = t->parent()) {
        if (t->gameObject() == commonRoot) break;
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t->gameObject());
    }
}

// One member is reused: each call overwrites the event returned by the last, clearing its used
// flag.
BaseEventData& BaseInputModule::GetBaseEventData() {
    baseEventData_ = BaseEventData(eventSystem());
    return baseEventData_;
}

}  // namespace engine
