/*
 * The concrete growing plant with its stored field list.
 */
#pragma once
#include "game/data/save/GrowthData.h"

namespace LocalApplication::Save {

class GrowthDataCore final : public GrowthData {
public:
    static constexpr const char* RecordName = "GrowthDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "FlowerIdCore", self.FlowerId);
        v(1, "FinishTime", self.FinishTime);
        v(2, "FeedIdCore", self.FeedId);
        v(3, "WateredDate", self.WateredDate);
        // The one field GrowthData0 lacks; keys 0 to 3 have the same names and types in both
        // layouts.
        v(4, "GrowingTypeCore", self.GrowingType);
    }
};

}  // namespace LocalApplication::Save
