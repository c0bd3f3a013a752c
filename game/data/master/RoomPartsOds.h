#pragma once
// Parts that stand against a room wall.
#include "game/data/master/SceneryOdsBase.h"

namespace LocalApplication {

class RoomPartsOds : public SceneryOdsBase<RoomPartsOds, 400000> {
public:
    using OdsBase::GetData;

    int Order() const { return order; }
    int PartsType() const { return partsType; }
    int PartsKind() const { return id / 10000; }

private:
    friend class OdsReader;
    int order = 0;
    int partsType = 0;
};

}  // namespace LocalApplication
