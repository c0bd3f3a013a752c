#pragma once
// A box that keeps walking creatures out of a floor goods. Size and centre
// are in the object's own space; the navigation gets the world box around it
// and follows the object while it moves; disabled, it carves nothing. The navigation itself is reached
// through CreatureServices, so without navigation nothing is added.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class GoodsObstacle : public engine::Behaviour {
public:
    engine::Vector3 size() const { return size_; }
    void SetSize(engine::Vector3 size);
    engine::Vector3 center() const { return center_; }
    void SetCenter(engine::Vector3 center);
    // On: the box carves the walkable floor.
    bool carving() const { return carving_; }
    void SetCarving(bool carving);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Vector3 WorldCenter() const;
    engine::Vector3 HalfExtents() const;
    // Creates the box on first need, then keeps it in step.
    void Sync();

    engine::Vector3 size_{1.0f, 1.0f, 1.0f};
    engine::Vector3 center_;
    bool carving_ = false;
    CreatureServices::NavObstacleHandle handle_ = 0;
    engine::Vector3 sentCenter_;
    engine::Vector3 sentHalf_;
    bool sentOn_ = false;
};

}  // namespace LocalApplication
