#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

std::function<bool()> CreatureServices::isOperating;
std::function<bool()> CreatureServices::isHolding;
std::function<void()> CreatureServices::finishOperate;
std::function<void(int)> CreatureServices::setFieldSeedId;
std::function<CreatureServices::NavMeshHandle(const NavMeshData&)> CreatureServices::addNavMesh;
std::function<void(CreatureServices::NavMeshHandle)> CreatureServices::removeNavMesh;
std::function<bool(CreatureServices::NavMeshHandle)> CreatureServices::isValidNavMesh;

void CreatureServices::Reset() {
    isOperating = [] { return false; };
    isHolding = [] { return false; };
    finishOperate = [] {};
    setFieldSeedId = [](int) {};
    addNavMesh = [](const NavMeshData&) { return NavMeshHandle{0}; };
    removeNavMesh = [](NavMeshHandle) {};
    isValidNavMesh = [](NavMeshHandle handle) { return handle != 0; };
}

namespace {
const bool creatureDefaults = (CreatureServices::Reset(), true);
}

}  // namespace LocalApplication
