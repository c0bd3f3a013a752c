/*
 * Stores a creature group as an array of one element, its id; nothing else it inherits is written.
 */
#pragma once
#include "game/data/save/RareCharaData.h"

namespace LocalApplication::Save {

class RareCharaDataCore final : public RareCharaData {
public:
    static constexpr const char* RecordName = "RareCharaDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "CharaIdCore", self.CharaId);
    }
};

}  // namespace LocalApplication::Save
