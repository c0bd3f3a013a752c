/*
 * Gives the garden a set of replaceable static hooks for creature operations, navigation and field
 * setup, and fills them with defaults that do nothing. Reset installs these defaults and also runs
 * once during static initialisation, so a caller can invoke a hook without testing whether it is
 * set. Whoever implements a hook assigns over its default, and a later Reset drops that assignment
 * again.
 */
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

std::function<bool()> CreatureServices::isOperating;
std::function<bool()> CreatureServices::isHolding;
std::function<void()> CreatureServices::finishOperate;
std::function<void(int)> CreatureServices::setFieldSeedId;
std::function<void(int)> CreatureServices::setTutorialSeedId;
std::function<CreatureServices::NavMeshHandle(const NavMeshData&)> CreatureServices::addNavMesh;
std::function<void(CreatureServices::NavMeshHandle)> CreatureServices::removeNavMesh;
std::function<bool(CreatureServices::NavMeshHandle)> CreatureServices::isValidNavMesh;
std::function<std::optional<engine::Vector3>(engine::Vector3, float, int)> CreatureServices::samplePosition;
std::function<std::vector<engine::Vector3>(engine::Vector3, engine::Vector3, int)> CreatureServices::calculatePath;
std::function<CreatureServices::NavObstacleHandle(engine::Vector3, engine::Vector3, bool)>
    CreatureServices::addNavObstacle;
std::function<void(CreatureServices::NavObstacleHandle, bool)> CreatureServices::setNavObstacleEnabled;
std::function<void(CreatureServices::NavObstacleHandle, engine::Vector3, engine::Vector3)>
    CreatureServices::moveNavObstacle;
std::function<void(CreatureServices::NavObstacleHandle)> CreatureServices::removeNavObstacle;

std::function<void(engine::GameObject*)> CreatureServices::setUpFeedBox;
std::function<void(engine::GameObject*, int)> CreatureServices::setUpField;
std::function<void(engine::GameObject*)> CreatureServices::setUpFavoriteSpace;

// A new hook needs a line here too: calling an empty std::function throws std::bad_function_call.
void CreatureServices::Reset() {
    isOperating = [] { return false; };
    isHolding = [] { return false; };
    finishOperate = [] {};
    setFieldSeedId = [](int) {};
    setTutorialSeedId = [](int) {};
    addNavMesh = [](const NavMeshData&) { return NavMeshHandle{0}; };
    removeNavMesh = [](NavMeshHandle) {};
    // The default addNavMesh hands out 0, which this test rejects, so the two defaults agree that
    // no mesh was added.
    isValidNavMesh = [](NavMeshHandle handle) { return handle != 0; };
    samplePosition = [](engine::Vector3, float, int) { return std::optional<engine::Vector3>{}; };
    calculatePath = [](engine::Vector3, engine::Vector3, int) { return std::vector<engine::Vector3>{}; };
    addNavObstacle = [](engine::Vector3, engine::Vector3, bool) { return NavObstacleHandle{0}; };
    setNavObstacleEnabled = [](NavObstacleHandle, bool) {};
    moveNavObstacle = [](NavObstacleHandle, engine::Vector3, engine::Vector3) {};
    removeNavObstacle = [](NavObstacleHandle) {};
    setUpFeedBox = [](engine::GameObject*) {};
    setUpField = [](engine::GameObject*, int) {};
    setUpFavoriteSpace = [](engine::GameObject*) {};
}

namespace {
// Stands below the hook definitions because the statics of one source file are initialised from
// top to bottom. The comma operator runs Reset for its effect and leaves true as the value.
const bool creatureDefaults = (CreatureServices::Reset(), true);
}

}  // namespace LocalApplication
