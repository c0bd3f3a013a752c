#pragma once
// Fence, edge and space parts of a garden background.
#include "game/data/master/SceneryOdsBase.h"

namespace LocalApplication {

class GardenPartsOds : public SceneryOdsBase<GardenPartsOds, 100000> {
public:
    static constexpr int PartsGardenFence = 0, PartsGardenEdge = 1, PartsGardenSpace = 2;

    using OdsBase::GetData;

    bool IsSet() const { return isPartsSet; }
    int PartsType() const { return partsType; }
    int Group() const { return group; }
    int PartsKind() const { return id / 1000; }
    // The slot after the background's: 1, 2, 3; -1 for a type outside the
    // three slots (nothing reads it, so nothing throws).
    int BackgroundType() const { return partsType >= 0 && partsType <= PartsGardenSpace ? partsType + 1 : -1; }
    std::optional<SpriteName> ItemIcon() const override {
        return SpriteName{"", "garden_parts_" + Util::ZeroPadded(id, 4)};
    }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("gold", self.gold);
        v("silver", self.silver);
        v("isPartsSet", self.isPartsSet);
        v("partsType", self.partsType);
        v("season", self.season);
        v("group", self.group);
        v("eventId", self.eventId);
    }

private:
    bool isPartsSet = false;
    int partsType = 0;
    int group = 0;
};

}  // namespace LocalApplication
