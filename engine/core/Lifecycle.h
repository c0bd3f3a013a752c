#pragma once
// The rules for calling component hooks: enabling and disabling as the
// object's activity and the enabled flag change, the Start pass and the
// per-frame passes. Internal to engine/core.
#include <vector>

namespace engine {

class Component;

class Lifecycle {
public:
    // Brings the component in line with its object's activity and its
    // enabled flag: Awake once the object is active, then OnEnable or
    // OnDisable when its enabled-and-active state changed.
    static void Refresh(Component* component);
    // Starts every queued component that is active and enabled, including
    // the ones queued while this pass runs.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendPause(bool paused);
    // The two halves of the end of a component's life.
    static void Disable(Component* component);
    static void SendDestroy(Component* component);

private:
    template <typename Hook>
    static void RunList(std::vector<Component*>& list, Hook hook);
};

}  // namespace engine
