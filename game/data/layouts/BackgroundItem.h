#pragma once
// Everything that differs from one garden background to the next: the
// parallax layers, the walkable area, the goods places, where the fields,
// the entry and the garden parts stand, the ground, and the spots of the
// advert ticket and the guests. One asset per garden background in the
// navigation-mesh bundle, plus "Garden_Init" for the garden before it is
// expanded. The fields are stored and listed in this order.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "game/data/layouts/GoodsPlaceData.h"
#include "game/data/layouts/GuestPosition.h"
#include "game/data/layouts/NavMeshData.h"
#include "game/data/layouts/ParallaxData.h"

namespace LocalApplication {

class BackgroundItem {
public:
    static constexpr const char* initGardenName = "Garden_Init";

    // "Garden_Init" until the garden is expanded, then "Garden_" and the
    // background id modulo 1000 with at least two digits (Garden_07).
    static std::string AssetName(bool expanded, int backgroundId);

    // The compiled asset; nullopt and a message when the bytes do not hold
    // a layout.
    static std::optional<BackgroundItem> Read(std::span<const std::uint8_t> bytes, std::string& error);

    const std::vector<ParallaxData>& ParallaxList() const { return dataList; }
    const NavMeshData& NavMesh() const { return navMesh; }
    const std::vector<GoodsPlaceData>& PlaceDataList() const { return placeDataList; }
    const std::string& BackAtlas() const { return backAtlas; }
    const std::string& PartsAtlas() const { return partsAtlas; }
    engine::Vector3 FieldsPos() const { return fieldsPos; }
    engine::Vector3 EntryPos() const { return entryPos; }
    engine::Vector3 FencePos() const { return fencePos; }
    engine::Vector3 EdgePos() const { return edgePos; }
    engine::Vector3 SpaceCharaPos() const { return spaceCharaPos; }
    const engine::Bounds& CameraBounds() const { return cameraBounds; }
    const std::vector<engine::Vector3>& AdTicketPositions() const { return adTicketPositions; }
    const std::vector<GuestPosition>& MiviPositions() const { return miviPositions; }
    const std::vector<GuestPosition>& GarunoPositions() const { return garunoPositions; }
    // Where each field object stands under the fields parent.
    const std::vector<engine::Vector3>& FieldOffsets() const { return fieldOffsets; }

    // The favourite space for a ground of width groundWidth, as the garden
    // places it: in from the right end of the front edge by spaceCharaPos.
    engine::Vector3 FavoriteSpacePosition(float groundWidth) const {
        return {groundWidth / 2 + spaceCharaPos.x, spaceCharaPos.y, cameraBounds.min().z + spaceCharaPos.z};
    }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("dataList", self.dataList);
        v("navMesh", self.navMesh);
        v("placeDataList", self.placeDataList);
        v("backAtlas", self.backAtlas);
        v("partsAtlas", self.partsAtlas);
        v("fieldsPos", self.fieldsPos);
        v("entryPos", self.entryPos);
        v("fencePos", self.fencePos);
        v("edgePos", self.edgePos);
        v("spaceCharaPos", self.spaceCharaPos);
        v("cameraBounds", self.cameraBounds);
        v("adTicketPositions", self.adTicketPositions);
        v("miviPositions", self.miviPositions);
        v("garunoPositions", self.garunoPositions);
        v("fieldOffsets", self.fieldOffsets);
    }

private:
    std::vector<ParallaxData> dataList;
    NavMeshData navMesh;
    std::vector<GoodsPlaceData> placeDataList;
    std::string backAtlas;
    std::string partsAtlas;
    engine::Vector3 fieldsPos;
    engine::Vector3 entryPos;
    engine::Vector3 fencePos;
    engine::Vector3 edgePos;
    engine::Vector3 spaceCharaPos;
    engine::Bounds cameraBounds;
    std::vector<engine::Vector3> adTicketPositions;
    std::vector<GuestPosition> miviPositions;
    std::vector<GuestPosition> garunoPositions;
    std::vector<engine::Vector3> fieldOffsets;
};

}  // namespace LocalApplication
