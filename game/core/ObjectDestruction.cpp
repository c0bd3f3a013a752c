/*
 * Keeps one list of object references per key, appended by Add and walked backwards on
 * destruction. A key's entry is erased afterwards, so destroying it again does nothing until
 * something new is added.
 */
#include "game/core/ObjectDestruction.h"

namespace LocalApplication {

void ObjectDestruction::Add(std::int32_t key, engine::GameObject* gameObject) {
    objectsToBeDeleted_[key].emplace_back(gameObject);
}

void ObjectDestruction::Add(std::int32_t key, engine::Component* component) {
    if (component == nullptr) return;
    Add(key, component->gameObject());
}

void ObjectDestruction::DestroyStack(std::vector<engine::Ref<engine::GameObject>>& stack) {
    // Objects already gone read as null and are skipped by Destroy.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) engine::Object::Destroy(it->get());
}

void ObjectDestruction::Destroy(std::int32_t key) {
    auto it = objectsToBeDeleted_.find(key);
    if (it == objectsToBeDeleted_.end()) return;
    DestroyStack(it->second);
    objectsToBeDeleted_.erase(it);
}

void ObjectDestruction::DestroyAll() {
    // Keys go in ascending order and the reversal holds only within a key: with A, B under 1 and C
    // under 2, the order is B, A, C.
    for (auto& [key, stack] : objectsToBeDeleted_) DestroyStack(stack);
    objectsToBeDeleted_.clear();
}

}  // namespace LocalApplication
