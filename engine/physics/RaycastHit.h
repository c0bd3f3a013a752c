/*
 * Carries the result of a ray cast; a default-constructed one has no collider.
 */
#pragma once
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    Transform* transform() const;
};

}  // namespace engine
