/*
 * Stores a room as three elements. The background is visited as the raw optional, so saving an
 * unsized room does not size it.
 */
#pragma once
#include "game/data/save/RoomData.h"

namespace LocalApplication::Save {

class RoomDataCore final : public RoomData {
public:
    static constexpr const char* RecordName = "RoomDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "BackgroundDataCore", self.backgroundData);
        v(1, "CharaHashCore", self.CharaHash);
        v(2, "Feeds", self.Feeds);
    }
};

}  // namespace LocalApplication::Save
