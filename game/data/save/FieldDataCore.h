/*
 * Gives a plot its stored field list.
 */
#pragma once
#include "game/data/save/FieldData.h"

namespace LocalApplication::Save {

class FieldDataCore final : public FieldData {
public:
    static constexpr const char* RecordName = "FieldDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "FeedId", self.FeedId);
        // The creature comes before the time here, the reverse of their order in FieldData; the
        // keys set the layout.
        v(1, "CharaHashCore", self.CharaHash);
        v(2, "Time", self.Time);
    }
};

}  // namespace LocalApplication::Save
