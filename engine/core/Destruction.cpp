#include "engine/core/Destruction.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/WorldState.h"

namespace engine {
namespace {

constexpr int kMaxRounds = 16;

}  // namespace

// Live objects at and below go that have not begun dying, parents first.
void Destruction::CollectUndying(GameObject* go, std::vector<GameObject*>& out) {
    if (go->dead_) return;
    if (!go->dying_) out.push_back(go);
    Transform* t = go->transform();
    for (std::size_t i = 0; i < t->children_.size(); ++i) CollectUndying(t->children_[i]->gameObject(), out);
}

void Destruction::Queue(Object* object) {
    if (!object || object->IsDestroyed()) return;
    auto& queue = WorldState::Get().destroyQueue;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyQueued_ || go->dying_) return;
        go->destroyQueued_ = true;
        queue.push_back(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // An object always keeps its transform.
        if (c == c->gameObject_->transform_ || c->destroyQueued_) return;
        c->destroyQueued_ = true;
        queue.push_back(c);
    }
}

void Destruction::RunQueue() {
    RunRequests();
    Collect();
}

void Destruction::RunRequests() {
    auto& state = WorldState::Get();
    while (!state.destroyQueue.empty()) {
        std::vector<Object*> batch;
        batch.swap(state.destroyQueue);
        for (Object* o : batch) {
            // Memory of everything destroyed in this pass lives until
            // Collect, so a pointer in the queue is still readable here.
            if (o->IsDestroyed()) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else {
                DestroyNow(static_cast<Component*>(o));
            }
        }
    }
}

void Destruction::DestroyScenes(bool includePersistent) {
    auto& state = WorldState::Get();
    // OnDestroy may create objects or queue more requests; round after
    // round until nothing is left. The cap stops an OnDestroy that keeps
    // creating objects from hanging the load; what it made then survives.
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<GameObject*> doomed;
        for (Transform* t : state.roots) {
            GameObject* go = t->gameObject();
            if (!go->dead_ && (includePersistent || go->sceneHandle_ != WorldState::kPersistentSceneHandle)) {
                doomed.push_back(go);
            }
        }
        if (doomed.empty() && state.destroyQueue.empty()) break;
        for (GameObject* go : doomed) DestroyNow(go);
        RunRequests();
    }
    Collect();
}

void Destruction::DestroyNow(GameObject* root) {
    if (root->dead_ || root->dying_) return;
    std::vector<GameObject*> dying;
    // Hooks may add children to a dying object; those die with it.
    for (;;) {
        std::vector<GameObject*> round;
        CollectUndying(root, round);
        if (round.empty()) break;
        for (GameObject* go : round) {
            go->dying_ = true;
            go->activeInHierarchy_ = false;
        }
        for (GameObject* go : round) {
            for (std::size_t i = 0; i < go->components_.size(); ++i) Lifecycle::Disable(go->components_[i].get());
        }
        for (GameObject* go : round) {
            for (std::size_t i = 0; i < go->components_.size(); ++i) Lifecycle::SendDestroy(go->components_[i].get());
        }
        dying.insert(dying.end(), round.begin(), round.end());
    }
    for (GameObject* go : dying) Detach(go);
    for (GameObject* go : dying) {
        for (auto& c : go->components_) MarkDead(c.get());
        MarkDead(go);
    }
    for (GameObject* go : dying) {
        for (auto& c : go->components_) {
            if (c->destroyed_) c->destroyed_->Invoke();
        }
        if (go->destroyed_) go->destroyed_->Invoke();
    }
}

void Destruction::DestroyNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->dead_ || go->dying_) return;
    Lifecycle::Disable(c);
    Lifecycle::SendDestroy(c);
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    Bury(std::move(owned));
}

void Destruction::DestroyReplaced(std::unique_ptr<Component> component) {
    Lifecycle::Disable(component.get());
    Lifecycle::SendDestroy(component.get());
    Bury(std::move(component));
}

// Refs turn null now; the memory lives until the end of the pass.
void Destruction::Bury(std::unique_ptr<Component> component) {
    Component* c = component.get();
    MarkDead(c);
    WorldState::Get().graveyard.push_back(std::move(component));
    if (c->destroyed_) c->destroyed_->Invoke();
}

// Takes a dying object out of a parent that lives on (or out of the roots).
void Destruction::Detach(GameObject* go) {
    Transform* t = go->transform_;
    Transform* parent = t->parent_;
    if (parent && parent->gameObject_->dying_) return;
    auto& siblings = t->SiblingList();
    std::erase(siblings, t);
    t->parent_ = nullptr;
    if (parent) parent->SendChildrenChanged();
}

void Destruction::MarkDead(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        go->dead_ = true;
    } else {
        static_cast<Component*>(o)->dead_ = true;
    }
    o->link_->object = nullptr;
}

void Destruction::Collect() {
    auto& state = WorldState::Get();
    auto deadComponent = [](Component* c) { return c->dead_; };
    std::erase_if(state.fixedUpdaters, deadComponent);
    std::erase_if(state.updaters, deadComponent);
    std::erase_if(state.lateUpdaters, deadComponent);
    std::erase_if(state.startQueue, deadComponent);
    std::erase_if(state.roots, [](Transform* t) { return t->dead_; });
    state.graveyard.clear();
    std::erase_if(state.objects, [](const std::unique_ptr<GameObject>& go) { return go->dead_; });
}

}  // namespace engine
