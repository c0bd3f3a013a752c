#pragma once
#include <functional>

#include "game/core/StateBase.h"

namespace LocalApplication {

// A state whose phases are callbacks (any may be empty). The init callback
// runs once, on the first entry, before the entry callback.
class State : public StateBase {
public:
    using InitCallback = std::function<void(State&)>;
    using Callback = std::function<void()>;

    State(InitCallback onInit, Callback onEnter, Callback onUpdate, Callback onExit);
    State(Callback onEnter, Callback onUpdate, Callback onExit);

    const InitCallback& OnInit() const { return onInit_; }
    const Callback& OnEnter() const { return onEnter_; }
    const Callback& OnUpdate() const { return onUpdate_; }
    const Callback& OnExit() const { return onExit_; }

    void Init();
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void SetHandlers(InitCallback onInit, Callback onEnter, Callback onUpdate, Callback onExit);

    InitCallback onInit_;
    Callback onEnter_;
    Callback onUpdate_;
    Callback onExit_;
    bool isInitialised_ = false;
};

}  // namespace LocalApplication
