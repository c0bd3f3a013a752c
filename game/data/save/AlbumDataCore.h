/*
 * Lists the album's stored members. Self is deduced, so the one list serves both a const record
 * and one being filled.
 */
#pragma once
#include "game/data/save/AlbumData.h"

namespace LocalApplication::Save {

class AlbumDataCore final : public AlbumData {
public:
    static constexpr const char* RecordName = "AlbumDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "PhotoListCore", self.PhotoList);
        v(1, "BestShotIndices", self.BestShotIndices);
        v(2, "LabelListCore", self.LabelList);
    }
};

}  // namespace LocalApplication::Save
