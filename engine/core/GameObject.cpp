/*
 * Builds game objects, keeps their active state in step with the hierarchy, and searches them. The
 * world state owns the objects, each object owns its components, and the root and updater lists
 * hold plain pointers that Destruction::Collect prunes. Creation, attachment and SetActive all end
 * in a refresh, where life-cycle hooks may run, so links and owners are set before it. Dead
 * objects can stay in the lists until the next Collect, which is why the searches test dead_.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Destruction.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/WorldState.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, std::make_unique<Transform>(), ComponentHooks::Of<Transform>());
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Create(std::move(name), parent ? parent->transform() : nullptr);
}

// The transform becomes the first component, a position ReplaceTransform relies on. The object is
// owned by the world before any hook can run; the returned pointer is not an owner.
GameObject* GameObject::CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                   std::uint8_t hooks) {
    auto& state = WorldState::Get();
    state.objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* go = state.objects.back().get();
    Transform* t = transform.get();
    t->gameObject_ = go;
    t->hooks_ = hooks;
    go->transform_ = t;
    go->components_.push_back(std::move(transform));
    Register(t, hooks);
    // A dead parent is treated like none: the object becomes a root in the active scene.
    if (parent && !parent->dead_) {
        GameObject* pgo = parent->gameObject_;
        go->sceneHandle_ = pgo->sceneHandle_;
        t->parent_ = parent;
        parent->children_.push_back(t);
        // Must follow the linking, since it reads the parent's state: under an inactive parent the
        // new object stays inactive. The parent hears of its child only after this refresh.
        go->RefreshActive();
        parent->SendChildrenChanged();
    } else {
        go->sceneHandle_ = state.activeScene.handle;
        state.roots.push_back(t);
        go->RefreshActive();
    }
    return go;
}

// Lists a component by the hooks its class overrides, whether or not it is enabled now. Call it
// once per component, or it would appear twice in a list.
void GameObject::Register(Component* c, std::uint8_t hooks) {
    auto& state = WorldState::Get();
    if (hooks & ComponentHooks::kFixedUpdate) state.fixedUpdaters.push_back(c);
    if (hooks & ComponentHooks::kUpdate) state.updaters.push_back(c);
    if (hooks & ComponentHooks::kLateUpdate) state.lateUpdaters.push_back(c);
}

// The refresh comes last because it may run hooks, which must already find the component on its
// object and in the lists.
void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->hooks_ = hooks;
    components_.push_back(std::move(component));
    Register(c, hooks);
    Lifecycle::Refresh(c);
}

// Swaps in another transform while the object keeps its place in the tree. The old one is
// destroyed through DestroyReplaced, which keeps its memory until the next Collect.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform, std::uint8_t hooks) {
    Transform* old = transform_;
    Transform* t = transform.get();
    t->gameObject_ = this;
    t->hooks_ = hooks;
    t->TakePlacementFrom(*old);
    // Switched before the old transform is destroyed, so that hooks running then get the new one
    // from transform().
    transform_ = t;
    std::unique_ptr<Component> replaced = std::move(components_.front());
    components_.front() = std::move(transform);
    Destruction::DestroyReplaced(std::move(replaced));
    Register(t, hooks);
    Lifecycle::Refresh(t);
}

// Walks up to the root: a child reports true as soon as destruction of an ancestor is queued,
// though its own flags are still unset.
bool GameObject::IsBeingDestroyed() const {
    for (const GameObject* go = this; go; go = go->transform_->parent_ ? go->transform_->parent_->gameObject_ : nullptr) {
        if (go->destroyQueued_ || go->dying_ || go->dead_) return true;
    }
    return false;
}

Scene GameObject::scene() const {
    return Scene{sceneHandle_, WorldState::Get().SceneName(sceneHandle_)};
}

// Layers run from 0 to 31; anything else is ignored and the old layer stays.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) return;
    layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    if (layer < 0 || layer > 31) return;
    layer_ = layer;
    for (Transform* child : transform_->children_) child->gameObject_->SetLayerRecursively(layer);
}

// Sets the object's own wish only. Under an inactive parent the flag is kept, but nothing is
// activated until the parent is.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

// An object is active when its own flag is set, its parent is active and it is not dying. With the
// parent off and activeSelf_ on, the result is inactive.
void GameObject::RefreshActive() {
    Transform* parent = transform_->parent_;
    bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    bool active = activeSelf_ && parentActive && !dying_ && !dead_;
    // When this object does not change, nothing below it does either.
    if (active == activeInHierarchy_) return;
    // Stored before the hooks run, so they see the new state and a nested call with the same
    // result returns at the comparison above.
    activeInHierarchy_ = active;
    // Index loop and a copy of the children: hooks may add components or
    // re-parent; each refresh compares states, so repeats are harmless.
    for (std::size_t i = 0; i < components_.size(); ++i) Lifecycle::Refresh(components_[i].get());
    std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children) {
        if (!child->dead_) child->gameObject_->RefreshActive();
    }
    // Tested again because a hook may have switched the object off meanwhile. Handlers run after
    // the components and children have been refreshed.
    if (active && activeInHierarchy_ && activated_) activated_->Invoke();
}

// The whole subtree moves, so children keep the same scene handle as their parent.
void GameObject::MoveToScene(int sceneHandle) {
    sceneHandle_ = sceneHandle;
    for (Transform* child : transform_->children_) child->gameObject_->MoveToScene(sceneHandle);
}

// Created on first use; objects nobody listens to carry just a null pointer.
Event<>& GameObject::activated() {
    if (!activated_) activated_ = std::make_unique<Event<>>();
    return *activated_;
}

// Starts with this object's own components, then goes depth first through the children. When fn
// returns true the whole walk stops.
void GameObject::VisitChildren(bool includeInactive, const std::function<bool(Component*)>& fn) const {
    // Children of an inactive object are inactive too: skip the subtree.
    if (!includeInactive && !activeInHierarchy_) return;
    struct Walk {
        bool includeInactive;
        const std::function<bool(Component*)>& fn;
        bool Visit(const GameObject* go) const {
            if (go->dead_ || (!includeInactive && !go->activeInHierarchy_)) return false;
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                if (fn(go->components_[i].get())) return true;
            }
            for (std::size_t i = 0; i < go->transform_->children_.size(); ++i) {
                // Passes the stop up through each level, so no sibling is visited after a match.
                if (Visit(go->transform_->children_[i]->gameObject_)) return true;
            }
            return false;
        }
    };
    Walk{includeInactive, fn}.Visit(this);
}

void GameObject::VisitParents(bool includeInactive, const std::function<bool(Component*)>& fn) const {
    for (const Transform* t = transform_; t; t = t->parent_) {
        const GameObject* go = t->gameObject_;
        // An inactive object is skipped, but the walk goes on, since its ancestors may be active.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            if (fn(go->components_[i].get())) return;
        }
    }
}

// Finds active objects only. A plain name is matched against all objects; a path starts at a root.
// A leading slash is dropped, so "/Door" searches just like "Door".
GameObject* GameObject::Find(std::string_view name) {
    auto& state = WorldState::Get();
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        // "Town/Gate/Lamp" splits into the root name "Town" and the rest "Gate/Lamp", which
        // Transform::Find resolves.
        std::string_view first = name.substr(0, slash);
        std::string_view rest = name.substr(slash + 1);
        for (Transform* root : state.roots) {
            GameObject* go = root->gameObject_;
            if (go->dead_ || !go->activeInHierarchy_ || go->name_ != first) continue;
            // With nothing after the slash, as in "Town/", the root itself is the match. If the
            // rest is not found, or is inactive, the next root of the same name is tried.
            Transform* found = rest.empty() ? root : root->Find(rest);
            if (found && found->gameObject_->activeInHierarchy_) return found->gameObject_;
        }
        return nullptr;
    }
    for (const auto& go : state.objects) {
        if (!go->dead_ && go->activeInHierarchy_ && go->name_ == name) return go.get();
    }
    return nullptr;
}

// Returns the first active match in the world's list, or null.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& go : WorldState::Get().objects) {
        if (!go->dead_ && go->activeInHierarchy_ && go->tag_ == tag) return go.get();
    }
    return nullptr;
}

// The result is a snapshot in list order, empty when nothing matches. Its pointers do not keep the
// objects alive.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& go : WorldState::Get().objects) {
        if (!go->dead_ && go->activeInHierarchy_ && go->tag_ == tag) found.push_back(go.get());
    }
    return found;
}

}  // namespace engine
