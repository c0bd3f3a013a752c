#pragma once
// What the garden's background and a room's floor share: the walkable
// ground (creatures wander inside it), the navigation mesh added for it,
// and the restyling every piece of scenery offers.
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "game/data/layouts/NavMeshData.h"
#include "game/data/master/ISeasonable.h"
#include "game/garden/scenery/IBackground.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class Background : public engine::Behaviour, public IBackground, public ISeasonable {
public:
    static constexpr int WanderingAreaMask = NavMeshData::WanderingAreaMask;
    // The floor's slot in a room record.
    static constexpr int BackgroundType = 0;

    engine::Bounds groundBounds;

    // The mesh added for this background; 0 (invalid) while none.
    CreatureServices::NavMeshHandle navMeshData() const { return navMeshData_; }
    bool ValidNavMesh() const;
    // Removes the current mesh if it is valid, then adds data (when given).
    void ChangeNavMesh(const NavMeshData* data);

protected:
    void OnDisable() override;

private:
    CreatureServices::NavMeshHandle navMeshData_ = 0;
};

}  // namespace LocalApplication
