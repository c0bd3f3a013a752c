/*
 * Lists the stored members of a creature kind's record. The numbers are separate from the
 * declaration order: IsNew is declared first in the base class but comes last here, as 6.
 */
#pragma once
#include "game/data/save/CollectionData.h"

namespace LocalApplication::Save {

class CollectionDataCore final : public CollectionData {
public:
    static constexpr const char* RecordName = "CollectionDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "ComeCount", self.ComeCount);
        v(1, "Name", self.Name);
        v(2, "FlowerCount", self.FlowerCount);
        v(3, "GoodsCount", self.GoodsCount);
        v(4, "AlbumCapacity", self.AlbumCapacity);
        v(5, "SkinshipCount", self.SkinshipCount);
        v(6, "IsNewCore", self.IsNew);
    }
};

}  // namespace LocalApplication::Save
