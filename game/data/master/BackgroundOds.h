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
    bool IsDefault() const { return id == 0 || SceneryOdsBase::IsDefault(); }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        VisitSceneryColumns(self, v);
        v("partsKind", self.partsKind);
    }

private:
    int partsKind = 0;
};

}  // namespace LocalApplication
