#pragma once
#include "game/core/GameConst.h"
#include "game/data/save/DailyData.h"
#include "game/data/save/Format.h"

namespace LocalApplication::Save {

class DailyDataCore final : public DailyData {
public:
    static constexpr const char* RecordName = "DailyDataCore";

    // An advert allowance as read: brought to the current class and given the
    // interval the file does not store. Without a record there is nothing to
    // set it on, which makes the daily record unreadable.
    static std::shared_ptr<AdRemainingData> ConvertAllowance(const std::shared_ptr<IAdRemainingData>& stored,
                                                             engine::TimeSpan interval);

    // Interval is the GameConst interval of the allowance.
    template <engine::TimeSpan (*Interval)()>
    struct AllowanceFormat {
        static void Write(engine::MsgPackWriter& w, const std::shared_ptr<AdRemainingData>& value);
        static void Read(engine::MsgPackReader& r, std::shared_ptr<AdRemainingData>& value);
        static Json ToJson(const std::shared_ptr<AdRemainingData>& value);
        static void FromJson(const Json& j, std::shared_ptr<AdRemainingData>& value);
    };

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "DateCore", self.date);
        v(1, "RemainingPresentCount", self.RemainingPresentCount);
        v(2, "AdTicketDataCore", self.adTicketData, AllowanceFormat<&GameConst::AdTicketIntervalTime>{});
        v(3, "AdInterstitialDataCore", self.adInterstitialData,
          AllowanceFormat<&GameConst::InterstitialIntervalTime>{});
        v(4, "CheckedWither", self.CheckedWither);
        v(5, "CheckedLogin", self.CheckedLogin);
        v(6, "SeedInterstitialTimingCore", self.seedInterstitialTiming);
        v(7, "SettedMarshmallow", self.SettedMarshmallow);
        v(8, "SettedCakeM", self.SettedCakeM);
    }
};

}  // namespace LocalApplication::Save
