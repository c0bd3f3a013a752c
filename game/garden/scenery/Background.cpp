/*
 * Tracks one navigation mesh handle per background through the CreatureServices hooks; an unset
 * hook is skipped, and the handle goes back to 0 on disable or when a change brings no new data.
 */
#include "game/garden/scenery/Background.h"

namespace LocalApplication {

bool Background::ValidNavMesh() const {
    return navMeshData_ != 0 && CreatureServices::isValidNavMesh && CreatureServices::isValidNavMesh(navMeshData_);
}

void Background::ChangeNavMesh(const NavMeshData* data) {
    if (ValidNavMesh() && CreatureServices::removeNavMesh) CreatureServices::removeNavMesh(navMeshData_);
    navMeshData_ = 0;
    if (data && CreatureServices::addNavMesh) navMeshData_ = CreatureServices::addNavMesh(*data);
}

void Background::OnDisable() {
    if (ValidNavMesh() && CreatureServices::removeNavMesh) CreatureServices::removeNavMesh(navMeshData_);
    navMeshData_ = 0;
}

}  // namespace LocalApplication
