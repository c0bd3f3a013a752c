#pragma once
// Garden backgrounds (ids 0..999), room walls (1000..1999) and room floors
// (2000..2999).
#include "game/data/master/SceneryOdsBase.h"

namespace LocalApplication {

class BackgroundOds : public SceneryOdsBase<BackgroundOds, 2000> {
public:
    static constexpr int BgGarden = 0, BgRoomWall = 1, BgRoomFloor = 2;
    static constexpr int TypeMultiple = 1000;

    using OdsBase::GetData;

    int BgType() const { return id / TypeMultiple; }
    LocalizationHash Detail() const override { return nameHash; }
    int PartsKind() const { return partsKind; }
    // Background 0 is the garden everyone starts with, whatever its prices:
    // its gold price is what the expansion costs.
    bool IsDefault() const override { return id == 0 || SceneryOdsBase::IsDefault(); }
    // Until the garden is expanded every default garden background offers the
    // expansion; walls and floors keep their own icons (the room tiles show
    // them).
    std::optional<SpriteName> ItemIcon() const override;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("gold", self.gold);
        v("silver", self.silver);
        v("season", self.season);
        v("partsKind", self.partsKind);
        v("eventId", self.eventId);
    }

private:
    int partsKind = 0;
};

}  // namespace LocalApplication
