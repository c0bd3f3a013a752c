/*
 * Finds the nearest collider a ray hits by asking the enabled colliders in turn; the other Raycast
 * overloads forward to the first one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    hit = RaycastHit{};
    // Written as a negation so that a NaN distance is refused too.
    if (!(maxDistance >= 0.0f) || ray.direction.sqrMagnitude() == 0.0f) return false;
    bool found = false;
    for (Collider* c : Collider::enabledColliders()) {
        if ((layerMask & (1 << c->gameObject()->layer())) == 0) continue;
        const auto h = c->Raycast(ray, maxDistance);
        // Only a strictly nearer hit replaces the last one, so of two at equal distance the
        // collider listed first, the older one, stays.
        if (!h || (found && h->distance >= hit.distance)) continue;
        hit.collider = c;
        hit.point = h->point;
        hit.normal = h->normal;
        hit.distance = h->distance;
        found = true;
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

}  // namespace engine
