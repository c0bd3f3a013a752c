#pragma once
// Gives the garden's navigation hooks the engine's navigation meshes. A
// layout marks all its polygons with one area mask; each polygon takes the
// mask's lowest area (the wandering mask 8 is area 3). Kept in this header so
// that everything compiling the game services gets it without a new source.
#include <bit>
#include <memory>
#include <vector>

#include "engine/nav/NavMeshSystem.h"
#include "game/data/layouts/NavMeshData.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class NavigationInstall {
public:
    // A mask with no area below 16 gives polygons the engine leaves out.
    static std::vector<engine::NavPolygon> ToNavPolygons(const NavMeshData& data) {
        const auto mask = static_cast<unsigned>(data.areaMask);
        const int area = mask == 0 ? -1 : std::countr_zero(mask);
        std::vector<engine::NavPolygon> polygons;
        polygons.reserve(data.polygons.size());
        for (const NavMeshPolygon& polygon : data.polygons) polygons.push_back({polygon.vertices, area});
        return polygons;
    }

    static void Install() {
        auto nav = std::make_shared<engine::NavMeshSystem>();
        CreatureServices::addNavMesh = [nav](const NavMeshData& data) { return nav->AddNavMesh(ToNavPolygons(data)); };
        CreatureServices::removeNavMesh = [nav](CreatureServices::NavMeshHandle handle) { nav->RemoveNavMesh(handle); };
        CreatureServices::isValidNavMesh = [nav](CreatureServices::NavMeshHandle handle) {
            return nav->IsValidNavMesh(handle);
        };
        CreatureServices::samplePosition = [nav](engine::Vector3 source, float radius, int areaMask) {
            return nav->SamplePosition(source, radius, areaMask);
        };
        CreatureServices::calculatePath = [nav](engine::Vector3 source, engine::Vector3 target, int areaMask) {
            // A target out of reach still walks as far as the floor goes.
            return nav->CalculatePath(source, target, areaMask).corners;
        };
        CreatureServices::addNavObstacle = [nav](engine::Vector3 center, engine::Vector3 halfExtents, bool enabled) {
            return nav->AddObstacle({center, halfExtents}, enabled);
        };
        CreatureServices::setNavObstacleEnabled = [nav](CreatureServices::NavObstacleHandle handle, bool enabled) {
            nav->SetObstacleEnabled(handle, enabled);
        };
        CreatureServices::moveNavObstacle = [nav](CreatureServices::NavObstacleHandle handle, engine::Vector3 center,
                                                  engine::Vector3 halfExtents) {
            nav->MoveObstacle(handle, {center, halfExtents});
        };
        CreatureServices::removeNavObstacle = [nav](CreatureServices::NavObstacleHandle handle) {
            nav->RemoveObstacle(handle);
        };
    }
};

}  // namespace LocalApplication
