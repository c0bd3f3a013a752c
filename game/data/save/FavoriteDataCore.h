/*
 * Gives FavoriteData its stored field list and the concrete class that Create builds.
 */
#pragma once
#include "game/data/save/FavoriteData.h"

namespace LocalApplication::Save {

class FavoriteDataCore final : public FavoriteData {
public:
    static constexpr const char* RecordName = "FavoriteDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        // The stored name is separate from the member name.
        v(0, "CharaHashCore", self.CharaHash);
        v(1, "Feeds", self.Feeds);
    }
};

}  // namespace LocalApplication::Save
