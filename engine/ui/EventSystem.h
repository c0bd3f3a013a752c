#pragma once
// Runs the UI's input: once per frame, in the input phase after the touches
// are read, the current event system lets its active input module turn the
// pointers into events (enter, exit, down, up, click, drags, drop, scroll).
// It also holds the current selection and casts rays into every enabled
// ray caster. The first enabled event system is the current one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class BaseInputModule;
class PointerEventData;

class EventSystem : public Behaviour {
public:
    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    // Selected when the input module starts and nothing is selected.
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = go; }
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // A selection change is being sent; nested changes are refused.
    bool alreadySelecting() const { return selecting_; }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);

    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    BaseInputModule* currentInputModule() const { return currentModule_.get(); }
    // Re-reads the enabled input modules on this object.
    void UpdateModules();

    // Hits of every enabled ray caster, the top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;
    // Whether the pointer (finger number) is over an object that takes rays.
    bool IsPointerOverGameObject(int pointerId = 0) const;

    // One step of the input module; the frame's input phase calls it on the
    // current system.
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeEventModule(BaseInputModule* module);

    std::vector<Ref<BaseInputModule>> modules_;
    Ref<BaseInputModule> currentModule_;
    Ref<GameObject> firstSelected_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    int pixelDragThreshold_ = 10;
};

}  // namespace engine
