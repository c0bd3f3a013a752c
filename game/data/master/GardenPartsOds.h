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

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        VisitSceneryColumns(self, v);
        v("isPartsSet", self.isPartsSet);
        v("partsType", self.partsType);
        v("group", self.group);
    }

private:
    bool isPartsSet = false;
    int partsType = 0;
    int group = 0;
};

}  // namespace LocalApplication
