#pragma once
// Base of everything that lives in the world: game objects and their
// components. Objects are created and owned by the engine (see GameObject)
// and never copied; code that keeps one beyond the current call holds a
// Ref<T>, which reads as null once the object is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ObjectLink.h"

namespace engine {

class GameObject;
class Transform;

class Object {
public:
    // An object template: builds a new object under parent (null: a root)
    // with the template's local values, and returns it.
    using Template = std::function<GameObject*(Transform* parent)>;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the life of the process, never reused.
    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;

    // Destroy queued, not yet carried out; the object still works.
    virtual bool IsBeingDestroyed() const = 0;
    // Really destroyed (its Refs are null). Only meaningful from destroyed
    // handlers, which still receive the object while its memory lives.
    bool IsDestroyed() const { return link_->object == nullptr; }

    // Raised once, at the real destruction, after OnDestroy and after every
    // Ref has turned null. For a game object it is also raised for each of
    // its components. Handlers must not keep the pointer.
    Event<>& destroyed();

    // Destroys the object (a game object with all its children, or a single
    // component) at the end of the current frame, or of the next frame when
    // called between frames. Until then it is still found and counted.
    // Null, repeated calls and the Transform component are ignored.
    static void Destroy(Object* object);
    // Moves the root of the object's hierarchy into the persistent scene:
    // it survives single-mode scene loads.
    static void DontDestroyOnLoad(Object* object);
    // Runs the template; null when there is no template.
    static GameObject* Instantiate(const Template& objectTemplate, Transform* parent = nullptr);

    // Game objects and components of type T (interfaces too) on objects
    // active in the hierarchy (or all with includeInactive), in creation
    // order of the objects, components in their order on the object.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachObject(includeInactive, [&found](Object* o) {
            if (T* t = dynamic_cast<T*>(o)) found.push_back(t);
            return false;
        });
        return found;
    }
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* result = nullptr;
        ForEachObject(includeInactive, [&result](Object* o) {
            result = dynamic_cast<T*>(o);
            return result != nullptr;
        });
        return result;
    }

    // The link Ref<T> shares with this object.
    const std::shared_ptr<ObjectLink>& link() const { return link_; }

protected:
    Object();

private:
    friend class Destruction;

    // Visits every game object and each of its components; stops when fn
    // returns true.
    static void ForEachObject(bool includeInactive, const std::function<bool(Object*)>& fn);

    int instanceId_;
    std::shared_ptr<ObjectLink> link_;
    std::unique_ptr<Event<>> destroyed_;
};

}  // namespace engine
