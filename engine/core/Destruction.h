#pragma once
// Carrying out Destroy: queued requests run at the destruction point of the
// frame; scene unloads and World::Reset destroy at once. Internal to
// engine/core.
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

class Destruction {
public:
    static void Queue(Object* object);
    // Runs every queued request, also those made by OnDestroy and destroyed
    // handlers meanwhile, then frees the memory.
    static void RunQueue();
    // Destroys every object outside the persistent scene (all of them with
    // includePersistent) and frees the memory.
    static void DestroyScenes(bool includePersistent);
    // A component already taken off its object (a replaced transform).
    static void DestroyReplaced(std::unique_ptr<Component> component);

private:
    static void RunRequests();
    static void CollectUndying(GameObject* go, std::vector<GameObject*>& out);
    static void DestroyNow(GameObject* go);
    static void DestroyNow(Component* component);
    static void Detach(GameObject* go);
    static void MarkDead(Object* object);
    static void Bury(std::unique_ptr<Component> component);
    static void Collect();
};

}  // namespace engine
