#pragma once
// A daily advert allowance: uses left today and the time of day from which
// the next use is allowed. Times of day are hours × 10000 + minutes × 100 +
// seconds of the local game time, which the caller passes in.
#include <memory>

#include "engine/device/DateTime.h"
#include "engine/device/TimeSpan.h"
#include "game/data/save/IAdRemainingData.h"

namespace LocalApplication::Save {

class AdRemainingDataCore;

class AdRemainingData : public IAdRemainingData {
public:
    using Union = IAdRemainingData;

    int Count = 0;
    int resetTime = 0;             // 0 allows a use at once
    engine::TimeSpan intervalTime;  // not stored: the daily record sets it

    // The time of day of localNow + addTime; a sum past midnight wraps.
    static int GetTimeInteger(engine::DateTime localNow, engine::TimeSpan addTime);
    bool IsRemaining(engine::DateTime localNow) const;
    void Consume(engine::DateTime localNow);
    void Reset(int adCount) {
        Count = adCount;
        resetTime = 0;
    }

    static std::shared_ptr<AdRemainingDataCore> Create(engine::TimeSpan intervalTime);

protected:
    AdRemainingData() = default;
};

}  // namespace LocalApplication::Save
