/*
 * Supplies the guest's prefab and its list of positions, read from the current background layout
 * on each call, or null without one.
 */
#include "game/garden/garden/GarunoData.h"

#include "game/core/PrefabId.h"

namespace LocalApplication {

GarunoData GarunoData::Garuno;

std::string GarunoData::prefabId() const { return PrefabId::Garuno; }

const std::vector<GuestPosition>* GarunoData::positionList() const {
    const BackgroundItem* layout = currentLayout ? currentLayout() : nullptr;
    return layout ? &layout->GarunoPositions() : nullptr;
}

}  // namespace LocalApplication
