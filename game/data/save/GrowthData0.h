/*
 * Holds the older stored layout of a growing plant and its route to the current one. VisitMembers
 * lists the stored fields, and Convert builds a GrowthData from them.
 */
#pragma once
// The growing plant before growth types.
#include "engine/device/DateTime.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/IFlowerData.h"
#include "game/data/save/IOldData.h"

namespace LocalApplication::Save::OldData {

// Derives from IFlowerData and not from GrowthData, so it must be converted before code can use it
// as a GrowthData.
class GrowthData0 final : public IFlowerData, public IOldData<GrowthData> {
public:
    static constexpr const char* RecordName = "GrowthData0";

    int FlowerIdCore = 0;
    engine::DateTime FinishTime;
    int FeedIdCore = 0;
    int WateredDate = 0;

    // Growing type FromFlower.
    std::shared_ptr<GrowthData> Convert() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "FlowerIdCore", self.FlowerIdCore);
        v(1, "FinishTime", self.FinishTime);
        v(2, "FeedIdCore", self.FeedIdCore);
        v(3, "WateredDate", self.WateredDate);
    }
};

}  // namespace LocalApplication::Save::OldData
