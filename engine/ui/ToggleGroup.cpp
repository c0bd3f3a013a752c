/*
 * Keeps a list of registered toggles, without duplicates, and enforces exclusivity by calling
 * their setters, which in turn consult this list and allowSwitchOff_. Toggles register and
 * unregister themselves as they are enabled, disabled or moved, so loops that call setters walk a
 * copy.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Toggles turning off may change the list through their listeners.
    const std::vector<Toggle*> others = toggles_;
    for (Toggle* t : others) {
        // A listener may have taken t out of the group since the copy was made; such a toggle is
        // skipped, and its pointer is compared but not followed.
        if (t == toggle || std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_) {
        if (t->isOn()) on.push_back(t);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllow = allowSwitchOff_;
    // Lifted for the loop, since Toggle::Set otherwise refuses to turn off the last toggle that is
    // on.
    allowSwitchOff_ = true;
    const std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = oldAllow;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    const std::vector<Toggle*> on = ActiveToggles();
    // Starts at 1 to spare the first: with A, B and C on, B and C go off, which their Set permits
    // because A is still on.
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
