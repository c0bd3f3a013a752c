/*
 * Derives the sorting order from the figure's z position in LateUpdate, and remembers what it
 * wrote so that a foreign order can be recognised.
 */
#include "game/creatures/body/DepthSorting.h"

#include "engine/core/Transform.h"
#include "game/garden/stage/StageSorting.h"

namespace LocalApplication {

void DepthSorting::LateUpdate() {
    if (!group) return;
    if (written_ && group->sortingOrder() != *written_) return;
    const int order = StageSorting::OrderAt(transform()->position().z);
    group->SetSortingOrder(order);
    written_ = order;
}

}  // namespace LocalApplication
