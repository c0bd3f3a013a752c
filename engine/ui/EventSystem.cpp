/*
 * Keeps the enabled event systems in one shared list whose front is current, and ticks that one
 * from a single input-phase listener that exists while the list is not empty. A tick updates the
 * cached modules, makes the first willing one current and lets the current module process input.
 * UpdateModules must run again when the object's modules change, because Tick works from that
 * cache. RaycastAll and SetSelectedGameObject are separate services: one collects and sorts hits,
 * the other moves the selection and tells both objects.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/ISelectHandler.h"

namespace engine {
namespace {

// Shared by all event systems; listener is registered only while enabled is not empty.
struct Systems {
    std::vector<EventSystem*> enabled;
    PhaseListenerId listener = 0;
};

Systems& S() {
    static Systems systems;
    return systems;
}

// Higher camera depth, then higher priorities, then sorting order, then
// depth within one canvas tree, then distance, then the caster's order.
bool Before(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* ma = a.module.get();
    const BaseRaycaster* mb = b.module.get();
    // Hits of one caster share its camera and priorities, so these tests could not separate them.
    if (ma != mb) {
        const Camera* ca = ma->eventCamera();
        const Camera* cb = mb->eventCamera();
        // Camera depth decides only when both casters have a camera; otherwise the priorities are
        // compared next.
        if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority()) {
            return ma->renderOrderPriority() > mb->renderOrderPriority();
        }
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Hits under different root casters skip this test and fall through to distance, nearer first.
    if (a.depth != b.depth && ma->rootRaycaster() == mb->rootRaycaster()) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace

EventSystem* EventSystem::current() {
    const auto& all = S().enabled;
    return all.empty() ? nullptr : all.front();
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& all = S().enabled;
    const auto it = std::find(all.begin(), all.end(), system);
    if (it == all.end()) return;
    // Moves the system to the front and keeps the order of the rest: choosing C in A, B, C gives
    // C, A, B.
    std::rotate(all.begin(), it, it + 1);
}

void EventSystem::OnEnable() {
    Systems& s = S();
    if (s.enabled.empty()) {
        Input::Install();
        s.listener = PlayerLoop::Add(FramePhase::Input, [] {
            if (EventSystem* system = current()) system->Tick();
        });
    }
    s.enabled.push_back(this);
    UpdateModules();
}

void EventSystem::OnDisable() {
    // The module is deactivated before the reference is dropped, so it gets the chance to end its
    // work.
    if (BaseInputModule* m = currentModule_.get()) m->DeactivateModule();
    currentModule_ = nullptr;
    Systems& s = S();
    std::erase(s.enabled, this);
    if (s.enabled.empty()) PlayerLoop::Remove(s.listener);
}

void EventSystem::UpdateModules() {
    modules_.clear();
    for (BaseInputModule* m : GetComponents<BaseInputModule>()) {
        if (m->isActiveAndEnabled()) modules_.emplace_back(m);
    }
    // A current module that is no longer among the enabled ones is deactivated and dropped, so
    // Tick stops calling its Process.
    const bool currentKept = std::any_of(modules_.begin(), modules_.end(),
                                         [this](const Ref<BaseInputModule>& m) { return m == currentModule_; });
    if (currentModule_ && !currentKept) {
        currentModule_->DeactivateModule();
        currentModule_ = nullptr;
    }
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    if (selecting_) return;  // a select handler tried to change the selection again
    if (selected_ == Ref<GameObject>(selected)) return;
    BaseEventData fallback(this);
    // Without an event from the caller, both handlers receive this plain one.
    BaseEventData& data = pointer ? *pointer : fallback;
    selecting_ = true;
    ExecuteEvents::Execute(selected_.get(), data, &IDeselectHandler::OnDeselect);
    // Changed between the two calls, so a deselect handler still reads the old selection and a
    // select handler the new one.
    selected_ = selected;
    ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const {
    raycastResults.clear();
    // A handler may enable or disable casters; cast into a snapshot.
    const std::vector<BaseRaycaster*> casters = BaseRaycaster::all();
    for (BaseRaycaster* caster : casters) {
        if (caster->isActiveAndEnabled()) caster->Raycast(eventData, raycastResults);
    }
    std::stable_sort(raycastResults.begin(), raycastResults.end(), Before);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* m = currentModule_.get();
    return m && m->IsPointerOverGameObject(pointerId);
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
    if (currentModule_ == Ref<BaseInputModule>(module)) return;
    if (BaseInputModule* old = currentModule_.get()) old->DeactivateModule();
    if (module) module->ActivateModule();
    currentModule_ = module;
}

void EventSystem::Tick() {
    // A copy, because a module's update could lead to UpdateModules, which clears modules_ and
    // would invalidate this loop.
    std::vector<Ref<BaseInputModule>> modules = modules_;
    for (const Ref<BaseInputModule>& m : modules) {
        if (m) m->UpdateModule();
    }
    // The first module that wants to run becomes current.
    BaseInputModule* chosen = nullptr;
    for (const Ref<BaseInputModule>& m : modules) {
        if (m && m->IsModuleSupported() && m->ShouldActivateModule()) {
            chosen = m.get();
            break;
        }
    }
    // When no module volunteers, the current one stays and still processes input.
    if (chosen) ChangeEventModule(chosen);
    if (BaseInputModule* m = currentModule_.get()) m->Process();
}

}  // namespace engine
