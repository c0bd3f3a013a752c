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
    }
};

}  // namespace LocalApplication
