/*
 * Gives each object an id and a shared link cell, and carries out searches and scene moves through
 * the world state. Refs and IsDestroyed read that one cell, so clearing it turns every handle null
 * together.
 */
#include "engine/core/Object.h"

#include "engine/core/Destruction.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldState.h"

namespace engine {
namespace {

int nextInstanceId = 0;

}  // namespace

Object::Object() : instanceId_(++nextInstanceId), link_(std::make_shared<ObjectLink>(ObjectLink{this})) {}

// The cell can outlive the object while a Ref holds it, so it must be cleared here.
Object::~Object() { link_->object = nullptr; }

Event<>& Object::destroyed() {
    if (!destroyed_) destroyed_ = std::make_unique<Event<>>();
    return *destroyed_;
}

void Object::Destroy(Object* object) { Destruction::Queue(object); }

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || object->IsDestroyed()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    // What is not a GameObject must be a Component here, as this cast is unchecked.
    if (!go) go = static_cast<Component*>(object)->gameObject();
    go->transform()->root()->gameObject()->MoveToScene(WorldState::kPersistentSceneHandle);
}

GameObject* Object::Instantiate(const Template& objectTemplate, Transform* parent) {
    return objectTemplate ? objectTemplate(parent) : nullptr;
}

void Object::ForEachObject(bool includeInactive, const std::function<bool(Object*)>& fn) {
    auto& objects = WorldState::Get().objects;
    // Index loops: fn may create objects or add components.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* go = objects[i].get();
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (fn(go)) return;
        for (std::size_t k = 0; k < go->componentCount(); ++k) {
            if (fn(go->GetComponentAt(k))) return;
        }
    }
}

}  // namespace engine
