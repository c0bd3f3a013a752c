/*
 * Names the members that are stored. The interval is left out, so it must be set again on a loaded
 * record before Consume uses it.
 */
#pragma once
#include "game/data/save/AdRemainingData.h"

namespace LocalApplication::Save {

class AdRemainingDataCore final : public AdRemainingData {
public:
    static constexpr const char* RecordName = "AdRemainingDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "CountCore", self.Count);
        v(1, "ResetTimeCore", self.resetTime);
    }
};

}  // namespace LocalApplication::Save
