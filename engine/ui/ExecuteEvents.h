#pragma once
// Delivers a UI event to the components of an object that implement its
// handler interface. Only enabled behaviours on active objects receive
// events. Handlers may destroy objects: destruction waits for the end of
// the frame, so delivery never touches freed memory.
//
//   ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);
//   ExecuteEvents::ExecuteHierarchy(go, data, &IPointerDownHandler::OnPointerDown);
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class ExecuteEvents {
public:
    template <typename T, typename D>
    using EventFunction = void (T::*)(D&);

    // Calls the handler on every receiving component; true when any did.
    template <typename T, typename D>
    static bool Execute(GameObject* target, std::type_identity_t<D>& eventData, EventFunction<T, D> handler) {
        if (!target) return false;
        std::vector<T*> receivers = Receivers<T>(target);
        for (T* r : receivers) (r->*handler)(eventData);
        return !receivers.empty();
    }

    // Sends the event to the first object from root upwards that can take
    // it, and returns that object (null when none could).
    template <typename T, typename D>
    static GameObject* ExecuteHierarchy(GameObject* root, std::type_identity_t<D>& eventData,
                                        EventFunction<T, D> handler) {
        GameObject* target = GetEventHandler<T>(root);
        if (target) Execute<T, D>(target, eventData, handler);
        return target;
    }

    template <typename T>
    static bool CanHandleEvent(const GameObject* go) {
        return go && !Receivers<T>(go).empty();
    }

    // The first object from root upwards with a receiver of T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            if (CanHandleEvent<T>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

private:
    template <typename T>
    static std::vector<T*> Receivers(const GameObject* go) {
        std::vector<T*> found;
        if (!go->activeInHierarchy()) return found;
        for (T* h : go->GetComponents<T>()) {
            auto* b = dynamic_cast<Behaviour*>(h);
            if (!b || b->isActiveAndEnabled()) found.push_back(h);
        }
        return found;
    }
};

}  // namespace engine
