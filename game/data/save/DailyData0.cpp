/*
 * Turns a daily record of the old layout into the current one. Its plain advert counts become
 * allowances with an interval, and the members it does not supply get the values that a daily
 * reset would give them. The date is carried over, so a converted record of an earlier day is
 * still reset.
 */
#include "game/data/save/DailyData0.h"

#include "game/core/GameConst.h"
#include "game/data/save/AdRemainingDataCore.h"
#include "game/data/save/DailyDataCore.h"

namespace LocalApplication::Save::OldData {

namespace {

std::shared_ptr<AdRemainingData> Allowance(int count, engine::TimeSpan interval) {
    auto allowance = AdRemainingData::Create(interval);
    allowance->Count = count;
    allowance->resetTime = 0;
    return allowance;
}

}  // namespace

std::shared_ptr<DailyData> DailyData0::Convert() const {
    auto data = std::make_shared<DailyDataCore>();
    data->date = DateCore;
    data->RemainingPresentCount = RemainingPresentCount;
    data->adTicketData = Allowance(RemainingAdTicketCount, GameConst::AdTicketIntervalTime());
    data->adInterstitialData = Allowance(RemainingInterstitialCount, GameConst::InterstitialIntervalTime());
    data->CheckedWither = CheckedWither;
    data->CheckedLogin = CheckedLogin;
    data->seedInterstitialTiming = 1;
    data->SettedMarshmallow = false;
    data->SettedCakeM = false;
    return data;
}

}  // namespace LocalApplication::Save::OldData
