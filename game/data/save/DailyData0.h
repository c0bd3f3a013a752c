#pragma once
// The first daily record: plain advert counters, no seed interstitial timing.
#include "game/data/save/DailyData.h"
#include "game/data/save/IDailyData.h"
#include "game/data/save/IOldData.h"

namespace LocalApplication::Save::OldData {

class DailyData0 : public IDailyData, public IOldData<DailyData> {
public:
    static constexpr const char* RecordName = "DailyData0";

    int DateCore = 0;
    int RemainingPresentCount = 0;
    int RemainingAdTicketCount = 0;
    int RemainingInterstitialCount = 0;
    bool CheckedWither = false;
    bool CheckedLogin = false;

    // Each counter becomes an allowance usable at once; timing 1.
    std::shared_ptr<DailyData> Convert() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "DateCore", self.DateCore);
        v(1, "RemainingPresentCount", self.RemainingPresentCount);
        v(2, "RemainingAdTicketCount", self.RemainingAdTicketCount);
        v(3, "RemainingInterstitialCount", self.RemainingInterstitialCount);
        v(4, "CheckedWither", self.CheckedWither);
        v(5, "CheckedLogin", self.CheckedLogin);
    }
};

}  // namespace LocalApplication::Save::OldData
