#pragma once
// Ray casts against the enabled colliders of the world.
#include "engine/core/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int AllLayers = -1;
    // Every layer except "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // The nearest collider on a layer of layerMask that the ray enters
    // within maxDistance; equal distances go to the older collider.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
