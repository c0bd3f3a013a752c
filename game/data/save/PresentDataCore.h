/*
 * Stores a gift creature as a MessagePack array of six elements, flowers and holes included. Saved
 * gifts depend on these keys, so a new member belongs at the end.
 */
#pragma once
#include "game/data/save/PresentData.h"

namespace LocalApplication::Save {

class PresentDataCore final : public PresentData {
public:
    static constexpr const char* RecordName = "PresentDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "PresentIdCore", self.presentId);
        v(1, "CharaIdCore", self.CharaId);
        v(2, "Name", self.Name);
        v(3, "FlowersCore", self.Flowers);
        v(4, "HolesIdCore", self.HolesId);
        v(5, "RecieveTimeCore", self.RecieveTime);
    }
};

}  // namespace LocalApplication::Save
