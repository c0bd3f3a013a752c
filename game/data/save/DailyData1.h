#pragma once
// The daily record of DailyData0 with the seed interstitial timing added.
#include "game/data/save/DailyData0.h"

namespace LocalApplication::Save::OldData {

class DailyData1 final : public DailyData0 {
public:
    static constexpr const char* RecordName = "DailyData1";

    int SeedInterstitialTimingCore = 0;

    std::shared_ptr<DailyData> Convert() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        DailyData0::VisitMembers(self, v);
        v(6, "SeedInterstitialTimingCore", self.SeedInterstitialTimingCore);
    }
};

}  // namespace LocalApplication::Save::OldData
