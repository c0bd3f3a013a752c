#pragma once
// A component that can be switched on and off. Disabling it calls
// OnDisable and stops its per-frame hooks; enabling calls OnEnable (and
// Start before its next Update if it never started).
#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabledSelf(); }
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
    // Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const { return isEnabledNow(); }
};

}  // namespace engine
