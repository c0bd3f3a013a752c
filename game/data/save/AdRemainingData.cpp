/*
 * Turns clock times into whole numbers such as 93005 for 09:30:05, so that a plain comparison
 * decides whether a use is allowed. Consume sets the number that IsRemaining later compares with.
 */
#include "game/data/save/AdRemainingData.h"

#include "game/data/save/AdRemainingDataCore.h"

namespace LocalApplication::Save {

int AdRemainingData::GetTimeInteger(engine::DateTime localNow, engine::TimeSpan addTime) {
    const auto ticks = (localNow.TimeOfDay() + addTime).Ticks() % engine::TimeSpan::TicksPerDay;
    // The remainder keeps the sign of the sum, so a negative one is moved up a day: 00:10 minus 20
    // minutes gives 23:50, or 235000.
    const engine::TimeSpan time(ticks < 0 ? ticks + engine::TimeSpan::TicksPerDay : ticks);
    return time.Hours() * 10000 + time.Minutes() * 100 + time.Seconds();
}

bool AdRemainingData::IsRemaining(engine::DateTime localNow) const {
    return Count > 0 && GetTimeInteger(localNow, engine::TimeSpan::Zero()) >= resetTime;
}

void AdRemainingData::Consume(engine::DateTime localNow) {
    if (Count > 0) --Count;
    resetTime = GetTimeInteger(localNow, intervalTime);
}

std::shared_ptr<AdRemainingDataCore> AdRemainingData::Create(engine::TimeSpan intervalTime) {
    auto data = std::make_shared<AdRemainingDataCore>();
    data->intervalTime = intervalTime;
    return data;
}

}  // namespace LocalApplication::Save
