#include "engine/core/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldState.h"

namespace engine {

void Lifecycle::Refresh(Component* c) {
    if (c->dead_) return;
    GameObject* go = c->gameObject_;
    if (go->activeInHierarchy_ && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have changed the object's state, so look again.
    bool want = go->activeInHierarchy_ && c->enabled_ && !c->dead_;
    if (want && !c->enabledNow_) {
        c->enabledNow_ = true;
        if (!c->started_ && !c->queuedForStart_) {
            c->queuedForStart_ = true;
            WorldState::Get().startQueue.push_back(c);
        }
        c->OnEnable();
    } else if (!want && c->enabledNow_) {
        c->enabledNow_ = false;
        c->OnDisable();
    }
}

void Lifecycle::RunStarts() {
    auto& queue = WorldState::Get().startQueue;
    // Index loop: Start may add components, which join this pass.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Component* c = queue[i];
        c->queuedForStart_ = false;
        // A disabled one is queued again by its next OnEnable.
        if (c->dead_ || c->started_ || !c->enabledNow_) continue;
        c->started_ = true;
        if (c->hooks_ & ComponentHooks::kStart) c->Start();
    }
    queue.clear();
}

template <typename Hook>
void Lifecycle::RunList(std::vector<Component*>& list, Hook hook) {
    // Components added meanwhile are not started yet; they wait for the
    // next frame, so the pass stops at the current end.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->enabledNow_ && c->started_ && !c->dead_) hook(c);
    }
}

void Lifecycle::RunFixedUpdate() {
    RunList(WorldState::Get().fixedUpdaters, [](Component* c) { c->FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    RunList(WorldState::Get().updaters, [](Component* c) { c->Update(); });
}

void Lifecycle::RunLateUpdate() {
    RunList(WorldState::Get().lateUpdaters, [](Component* c) { c->LateUpdate(); });
}

void Lifecycle::SendPause(bool paused) {
    auto& objects = WorldState::Get().objects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* go = objects[i].get();
        for (std::size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            if (c->enabledNow_ && !c->dead_) c->OnApplicationPause(paused);
        }
    }
}

void Lifecycle::Disable(Component* c) {
    if (!c->enabledNow_) return;
    c->enabledNow_ = false;
    c->OnDisable();
}

void Lifecycle::SendDestroy(Component* c) {
    if (c->awoken_) c->OnDestroy();
}

}  // namespace engine
