#pragma once
// Turns the frame's input into UI events. It lives on the event system's
// object (and adds one there when missing); the event system runs the first
// enabled module each frame. Game code subclasses it (or the pointer
// module) and overrides Process and the activation hooks.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;
class GameObject;
class PointerEventData;

class BaseInputModule : public Behaviour {
public:
    virtual void Process() = 0;
    virtual bool IsModuleSupported() { return true; }
    virtual bool ShouldActivateModule() { return isActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    // Every frame before the current module processes.
    virtual void UpdateModule() {}
    virtual bool IsPointerOverGameObject(int pointerId) { return false; }

    EventSystem* eventSystem() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The first valid hit; an empty result when there is none.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    // The nearest object that is newEnterTarget's ancestor (or itself) and
    // currentPointerTarget's; null when they share none.
    static GameObject* FindCommonRoot(GameObject* g1, GameObject* g2);
    // Sends exit to what the pointer left and enter to what it entered,
    // up to (not including) their common ancestor.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);
    // A fresh event with no pointer.
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> raycastResultCache;

private:
    BaseEventData baseEventData_{nullptr};
};

}  // namespace engine
