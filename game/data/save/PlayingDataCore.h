/*
 * Lists a play slot's creature and end time for a visitor.
 */
#pragma once
#include "game/data/save/PlayingData.h"

namespace LocalApplication::Save {

class PlayingDataCore final : public PlayingData {
public:
    static constexpr const char* RecordName = "PlayingDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        // Null while the slot is free, so the visitor must accept that.
        v(0, "CharaCore", self.Chara);
        v(1, "EndTimeCore", self.EndTime);
    }
};

}  // namespace LocalApplication::Save
