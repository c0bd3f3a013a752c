/*
 * Name, tag and transform belong to the game object, so these calls forward to it and need an
 * attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// Also true when the object or one of its ancestors is going away.
bool Component::IsBeingDestroyed() const {
    return destroyQueued_ || dead_ || gameObject_->IsBeingDestroyed();
}

void Component::SetEnabledSelf(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment only the flag changes; GameObject::Attach does the refresh later.
    if (gameObject_) Lifecycle::Refresh(this);
}

}  // namespace engine
