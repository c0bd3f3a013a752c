#pragma once

namespace LocalApplication {

// A state of a StateManager; every phase is empty unless overridden.
class StateBase {
public:
    virtual ~StateBase() = default;
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
};

}  // namespace LocalApplication
