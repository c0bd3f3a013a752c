#pragma once
// Collects the temporary objects a mode creates under a key and destroys
// them together, the last added first, when the mode ends.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace LocalApplication {

class ObjectDestruction {
public:
    static constexpr std::int32_t DefaultKey = 0;

    void Add(engine::GameObject* gameObject) { Add(DefaultKey, gameObject); }
    void Add(std::int32_t key, engine::GameObject* gameObject);
    // An owner object stands for its instance id.
    void Add(const engine::Object* owner, engine::GameObject* gameObject) { Add(KeyOf(owner), gameObject); }
    // A null component is ignored.
    void Add(engine::Component* component) { Add(DefaultKey, component); }
    void Add(std::int32_t key, engine::Component* component);
    void Add(const engine::Object* owner, engine::Component* component) { Add(KeyOf(owner), component); }

    void Destroy() { Destroy(DefaultKey); }
    void Destroy(std::int32_t key);
    void Destroy(const engine::Object* owner) { Destroy(KeyOf(owner)); }
    void DestroyAll();

private:
    static std::int32_t KeyOf(const engine::Object* owner) { return owner != nullptr ? owner->GetInstanceID() : 0; }
    static void DestroyStack(std::vector<engine::Ref<engine::GameObject>>& stack);

    std::map<std::int32_t, std::vector<engine::Ref<engine::GameObject>>> objectsToBeDeleted_;
};

}  // namespace LocalApplication
