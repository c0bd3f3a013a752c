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

private:
    friend class OdsReader;
    bool isPartsSet = false;
    int partsType = 0;
    int group = 0;
};

}  // namespace LocalApplication
