#pragma once
// Base of the manager components: at most one live component of T, reached
// through Instance(). It is found among the active components of the loaded
// scenes or created on first access; a second one is destroyed. Persistent
// managers survive scene changes; once a component with Uniqness set has
// been destroyed, T is neither searched for nor created again (Instance()
// gives null) until a component of T with both flags clear is created.
//
// Subclasses that are persistent set Persistent in their own Awake before
// calling Singleton<T>::Awake(); an OnDestroy override ends with the base's.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/device/Log.h"
#include "game/core/PrefabAttribute.h"
#include "game/core/SingletonTemplates.h"
#include "game/core/TypeName.h"

namespace LocalApplication {

template <typename T>
class Singleton : public engine::Behaviour {
public:
    bool Persistent = false;
    bool Uniqness = false;

    // The live component, created on the spot when there is none. Throws
    // std::runtime_error when T names a template that cannot be found.
    static T* Instance() {
        if (!instantiated_) CreateInstance(false);
        return instance_.get();
    }
    // Whether the search or creation has run since the last destruction of
    // a component of T (asks without creating).
    static bool Instantiated() { return instantiated_; }
    static bool Destroyed() { return destroyed_; }

    void Touch() {}

protected:
    void Awake() override {
        if (!instance_) {
            if (Persistent) {
                CreateInstance(false);
                engine::Object::DontDestroyOnLoad(gameObject());
            } else if (!Uniqness) {
                CreateInstance(true);
            }
            return;
        }
        if (Persistent) engine::Object::DontDestroyOnLoad(gameObject());
        if (instance_.get() != static_cast<T*>(this)) engine::Object::Destroy(gameObject());
    }

    void OnDestroy() override {
        if (Uniqness) destroyed_ = true;
        // Every destroyed component of T clears it, the extras included, so
        // the next access searches again.
        instantiated_ = false;
    }

private:
    static void CreateInstance(bool forceCreate) {
        if (destroyed_ && !forceCreate) return;
        const std::vector<T*> found = engine::Object::FindObjectsOfType<T>();
        if (!found.empty()) {
            if (found.size() > 1) {
                engine::Log::Warning("There is more than one instance of Singleton of type \"", TypeName::Of<T>(),
                                     "\". Keeping the first one. Destroying the others.");
                for (std::size_t i = 1; i < found.size(); ++i) engine::Object::Destroy(found[i]->gameObject());
            }
            instance_ = found.front();
            found.front()->gameObject()->SetActive(true);
        } else {
            const std::string typeName = TypeName::Of<T>();
            engine::GameObject* created = nullptr;
            const std::string prefabName = PrefabName();
            if (prefabName.empty()) {
                created = engine::GameObject::Create(typeName);
            } else {
                const engine::Object::Template objectTemplate = SingletonTemplates::Find(prefabName);
                created = objectTemplate ? engine::Object::Instantiate(objectTemplate) : nullptr;
                if (created == nullptr) {
                    throw std::runtime_error("Could not find Prefab \"" + prefabName +
                                             "\" on Resources for Singleton of type \"" + typeName + "\".");
                }
                created->SetName(typeName);
            }
            // Adding the component runs its Awake, which may already have
            // kept it through a nested search.
            if (!instance_) {
                T* component = created->GetComponent<T>();
                instance_ = component != nullptr ? component : created->AddComponent<T>();
            }
        }
        instantiated_ = true;
        destroyed_ = false;
    }

    static std::string PrefabName() {
        if constexpr (requires { T::prefabAttribute.Name; }) {
            return T::prefabAttribute.Name;
        } else {
            return {};
        }
    }

    static inline engine::Ref<T> instance_;
    static inline bool instantiated_ = false;
    static inline bool destroyed_ = false;
};

}  // namespace LocalApplication
