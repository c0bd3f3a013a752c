#pragma once
// Something attached to a game object. Subclasses override the hooks they
// need; the engine calls them with the usual life cycle:
//   Awake      once, when the object is first active in the hierarchy (at
//              creation of an active object, or at its first activation)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the component's first Update / FixedUpdate /
//              LateUpdate (components added during another's Start are
//              started in the same pass)
//   FixedUpdate, Update, LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled, also before
//              OnDestroy
//   OnDestroy  at the real destruction, if Awake ran
//   OnApplicationPause(paused)   on active and enabled components
//   OnTransformParentChanged     the object (or an ancestor) got a new parent
//   OnTransformChildrenChanged   a child was added, removed or reordered
// Update, LateUpdate and FixedUpdate cost nothing for classes that do not
// override them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
struct ComponentHooks;
class Lifecycle;
class Destruction;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // The name and tag of the object.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool IsBeingDestroyed() const override;

    // Same as on the object (defined in GameObject.h).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    // The enabled flag; only Behaviour lets it change.
    bool enabledSelf() const { return enabled_; }
    void SetEnabledSelf(bool enabled);
    // Active in the hierarchy and enabled: OnEnable ran, OnDisable did not.
    bool isEnabledNow() const { return enabledNow_; }

private:
    friend class GameObject;
    friend class Transform;
    friend struct ComponentHooks;
    friend class Lifecycle;
    friend class Destruction;

    GameObject* gameObject_ = nullptr;
    std::uint8_t hooks_ = 0;  // ComponentHooks bits of the overridden hooks
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNow_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;
    bool destroyQueued_ = false;
    bool dead_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
