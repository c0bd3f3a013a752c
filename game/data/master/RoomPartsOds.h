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
    // The part's slot in a room record: after the floor (0) and the wall (1).
    int BackgroundType() const { return partsType + 2; }
    std::optional<SpriteName> ItemIcon() const override {
        return SpriteName{"", "room_parts_" + Util::ZeroPadded(id, 5)};
    }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("gold", self.gold);
        v("silver", self.silver);
        v("order", self.order);
        v("season", self.season);
        v("partsType", self.partsType);
        v("eventId", self.eventId);
    }

private:
    int order = 0;
    int partsType = 0;
};

}  // namespace LocalApplication
