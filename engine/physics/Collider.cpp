#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Collider*>& Enabled() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

Collider::~Collider() { std::erase(Enabled(), this); }

const std::vector<Collider*>& Collider::enabledColliders() { return Enabled(); }

void Collider::OnEnable() {
    // Keep creation order so that ties resolve the same way every run.
    auto& list = Enabled();
    auto at = std::upper_bound(list.begin(), list.end(), this, [](const Collider* a, const Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    list.insert(at, this);
}

void Collider::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
