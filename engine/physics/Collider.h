#pragma once
// Base of the shapes ray casts hit. A collider takes part while it is
// enabled and its object is active; its object's layer filters it.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider : public Behaviour {
public:
    ~Collider() override;

    // World-space box around the shape.
    virtual Bounds bounds() const = 0;
    // Distance along the ray to where it enters the shape, and the point
    // and surface normal there; none when it misses, when the entry is
    // beyond maxDistance, or when the ray starts inside the shape.
    struct Hit {
        float distance = 0.0f;
        Vector3 point;
        Vector3 normal;
    };
    virtual std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const = 0;

    // Enabled colliders on objects active in the hierarchy, oldest first.
    static const std::vector<Collider*>& enabledColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
