/*
 * Lists an own creature's fields for a visitor, drawing CharaId from IHedgehogId and the other two
 * from ICharaFlowersData.
 */
#pragma once
#include "game/data/save/PersonalData.h"

namespace LocalApplication::Save {

class PersonalDataCore final : public PersonalData {
public:
    static constexpr const char* RecordName = "PersonalDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "CharaIdCore", self.CharaId);
        v(1, "Flowers", self.Flowers);
        v(2, "HolesIdCore", self.HolesId);
    }
};

}  // namespace LocalApplication::Save
