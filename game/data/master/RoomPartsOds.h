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

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        VisitSceneryColumns(self, v);
        v("order", self.order);
        v("partsType", self.partsType);
    }

private:
    int order = 0;
    int partsType = 0;
};

}  // namespace LocalApplication
