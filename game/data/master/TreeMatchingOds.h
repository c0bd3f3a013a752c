#pragma once
// The chance that feeding flowers of a kind grows a big tree instead.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class TreeMatchingOds : public OdsBase<TreeMatchingOds> {
public:
    static constexpr int NeedHoles = 10;

    int BigTreeId() const { return bigTreeId; }
    int Permyriad() const { return permyriad; }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("bigTreeId", self.bigTreeId);
        v("permyriad", self.permyriad);
    }

private:
    int bigTreeId = 0;
    int permyriad = 0;
};

}  // namespace LocalApplication
