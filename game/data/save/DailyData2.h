#pragma once
// The daily record with advert allowances, before the wide food goods.
#include <memory>

#include "game/data/save/DailyData.h"
#include "game/data/save/IAdRemainingData.h"
#include "game/data/save/IDailyData.h"
#include "game/data/save/IOldData.h"

namespace LocalApplication::Save::OldData {

class DailyData2 : public IDailyData, public IOldData<DailyData> {
public:
    static constexpr const char* RecordName = "DailyData2";

    int DateCore = 0;
    int RemainingPresentCount = 0;
    std::shared_ptr<IAdRemainingData> AdTicketDataCore;
    std::shared_ptr<IAdRemainingData> AdInterstitialDataCore;
    bool CheckedWither = false;
    bool CheckedLogin = false;
    int SeedInterstitialTimingCore = 0;

    // The allowances go through the current record's conversion, so a
    // missing one makes the record unreadable (CodecError).
    std::shared_ptr<DailyData> Convert() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "DateCore", self.DateCore);
        v(1, "RemainingPresentCount", self.RemainingPresentCount);
        v(2, "AdTicketDataCore", self.AdTicketDataCore);
        v(3, "AdInterstitialDataCore", self.AdInterstitialDataCore);
        v(4, "CheckedWither", self.CheckedWither);
        v(5, "CheckedLogin", self.CheckedLogin);
        v(6, "SeedInterstitialTimingCore", self.SeedInterstitialTimingCore);
    }
};

}  // namespace LocalApplication::Save::OldData
