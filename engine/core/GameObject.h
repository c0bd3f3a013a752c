#pragma once
// An object of the scene: name, tag, layer, active flag, an ordered list of
// components whose first is its Transform (or a Transform subclass).
//
// Create objects with GameObject::Create (any time, also between frames);
// add behaviour with AddComponent<T>(). Objects live until Destroy, which
// takes effect at the end of the frame, or until their scene unloads.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentHooks.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;

class GameObject final : public Object {
public:
    static constexpr const char* kDefaultName = "New Game Object";
    static constexpr const char* kUntagged = "Untagged";

    // A new active object under parent (null: a root of the active scene)
    // with identity local values.
    static GameObject* Create(std::string name = kDefaultName, Transform* parent = nullptr);
    static GameObject* Create(std::string name, GameObject* parent);
    // The same with a Transform subclass as its transform.
    template <typename TTransform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "not a Transform");
        return CreateWith(std::move(name), parent, std::make_unique<TTransform>(), ComponentHooks::Of<TTransform>());
    }

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    // Any text; no registry.
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // 0 to 31; other values are ignored.
    void SetLayer(int layer);
    // This object and all its descendants.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene scene() const;
    bool IsBeingDestroyed() const override;

    // Adds a component of type T (constructed from args). Adding a Transform
    // subclass replaces the object's transform, keeping parent, children,
    // sibling index and local values. On an active object Awake and
    // OnEnable run before this returns.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "not a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(component), ComponentHooks::Of<T>());
        } else {
            Attach(std::move(component), ComponentHooks::Of<T>());
        }
        return raw;
    }

    // First component that is a T (interfaces too), in component order.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // This object first, then its descendants depth first in sibling
    // order; only objects active in the hierarchy unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitChildren(includeInactive, [&found](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitChildren(includeInactive, [&found](Component* c) {
            if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
            return false;
        });
        return found;
    }
    // This object first, then its ancestors up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        T* found = nullptr;
        VisitParents(includeInactive, [&found](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitParents(includeInactive, [&found](Component* c) {
            if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
            return false;
        });
        return found;
    }

    std::size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

    // Raised each time the object becomes active in the hierarchy, after
    // the OnEnable calls that activation caused.
    Event<>& activated();

    // First object active in the hierarchy with that name, in creation
    // order; a path "a/b" starts at a root named "a".
    static GameObject* Find(std::string_view name);
    // First active object with the tag, in creation order.
    static GameObject* FindWithTag(std::string_view tag);
    // Every active object with the tag, oldest first: the last one is the
    // most recently created.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Destruction;
    friend class World;
    friend class SceneManager;
    friend class Object;
    friend struct Scene;

    GameObject(std::string name);
    static GameObject* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                  std::uint8_t hooks);
    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    void ReplaceTransform(std::unique_ptr<Transform> transform, std::uint8_t hooks);
    // Adds the component to the frame lists its hooks need.
    static void Register(Component* component, std::uint8_t hooks);
    void VisitChildren(bool includeInactive, const std::function<bool(Component*)>& fn) const;
    void VisitParents(bool includeInactive, const std::function<bool(Component*)>& fn) const;
    // Recomputes activeInHierarchy here and below, running the hooks.
    void RefreshActive();
    // This object and its descendants now belong to that scene.
    void MoveToScene(int sceneHandle);

    std::string name_;
    std::string tag_ = kUntagged;
    int layer_ = 0;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false;  // its OnDestroy pass has begun
    bool dead_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<Event<>> activated_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->template GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->template GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->template GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->template GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->template GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Transform.h"
