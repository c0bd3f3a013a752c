/*
 * Describes a gift that can be received until ten days after ShareTime.
 */
#pragma once
#include "game/data/save/ShareData.h"

namespace LocalApplication::Save {

// A gift a player made of a creature.
class ShareDataCore final : public ShareData {
public:
    static constexpr const char* RecordName = "ShareDataCore";
    static constexpr int LimitDays = 10;

    engine::DateTime LimitTime() const override { return ShareTime.AddDays(LimitDays); }

    // Self is deduced, so one listing serves both reading into a record and writing a const one;
    // each index and name must stay paired with its member.
    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "VersionCore", self.Version);
        v(1, "CharaCore", self.Chara);
        v(2, "WrappingCore", self.Wrapping);
        v(3, "ShareTimeCore", self.ShareTime);
        v(4, "IsReverseCore", self.IsReverse);
    }
};

}  // namespace LocalApplication::Save
