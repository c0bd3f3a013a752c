#pragma once
// Makes its toggles exclusive: at most one is on, and unless switching off
// is allowed, exactly one once the group starts.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    // The toggles that are on, in order of registration.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first toggle on when none is and switching off is not
    // allowed; keeps only the first of several that are on.
    void EnsureValidState();

    const std::vector<Toggle*>& toggles() const { return toggles_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
