#pragma once
// An oriented box: center and size in the object's local space, turned and
// scaled with its transform. Negative size components count by their
// absolute value.
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }

    Bounds bounds() const override;
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
