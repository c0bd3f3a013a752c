#pragma once
// The daily lucky flower with its deadline and challenge state. Operations
// that look at the day take the local game time.
#include <memory>

#include "engine/device/DateTime.h"
#include "game/data/save/ILuckyFlowerData.h"
#include "game/data/save/LuckyFlowerState.h"

namespace LocalApplication {
class FlowerKindOds;
}

namespace LocalApplication::Save {

class LuckyFlowerDataCore;

class LuckyFlowerData : public ILuckyFlowerData {
public:
    using Union = ILuckyFlowerData;

    int LuckyFlower = 0;  // flower kind id, -1 for none
    int limitDate = 0;    // year × 10000 + month × 100 + day
    LuckyFlowerState state{};

    LuckyFlowerState State() const { return state; }
    // Once received, the flower lasts until the next game day.
    void SetState(LuckyFlowerState value, engine::DateTime localNow);
    // 05:00 local time on the day limitDate names; for a number that names
    // no date, the minimum date-time plus 5 hours.
    engine::DateTime LimitTime() const;
    // The kind becomes the lucky flower for its luckyFlowerLimit game days.
    void ChangeLuckyFlower(const FlowerKindOds& flower, engine::DateTime localNow);

    // No flower, Unconfirmed.
    static std::shared_ptr<LuckyFlowerDataCore> Create();

protected:
    LuckyFlowerData() = default;
};

}  // namespace LocalApplication::Save
