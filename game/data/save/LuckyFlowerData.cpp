/*
 * Sets the lucky flower's deadline as a date number counted in game days, and turns that number
 * back into a time.
 */
#include "game/data/save/LuckyFlowerData.h"

#include "game/data/master/FlowerKindOds.h"
#include "game/data/save/DailyData.h"
#include "game/data/save/LuckyFlowerDataCore.h"

namespace LocalApplication::Save {

namespace {

int GameDayAfter(engine::DateTime localNow, int days) {
    // Days are added to the date, not to the number, so month ends carry: 31 January plus 1 is 1
    // February.
    return DailyData::DateInteger(DailyData::GameDay(localNow).AddDays(days));
}

}  // namespace

void LuckyFlowerData::SetState(LuckyFlowerState value, engine::DateTime localNow) {
    state = value;
    // Other states leave the deadline alone.
    if (value == LuckyFlowerState::Recieved) limitDate = GameDayAfter(localNow, 1);
}

engine::DateTime LuckyFlowerData::LimitTime() const {
    // 20240315 splits into 2024, 3 and 15; the 0 set by Create() gives no date.
    const auto day = engine::DateTime::TryCreate(limitDate / 10000, limitDate / 100 % 100, limitDate % 100, 0, 0, 0,
                                                 0, engine::DateTimeKind::Local);
    return day.value_or(engine::DateTime::MinValue()).AddHours(DailyData::ResetHour);
}

void LuckyFlowerData::ChangeLuckyFlower(const FlowerKindOds& flower, engine::DateTime localNow) {
    LuckyFlower = flower.Id();
    // The state stays as it was.
    limitDate = GameDayAfter(localNow, flower.LuckyFlowerLimit());
}

std::shared_ptr<LuckyFlowerDataCore> LuckyFlowerData::Create() {
    auto data = std::make_shared<LuckyFlowerDataCore>();
    data->LuckyFlower = -1;
    data->limitDate = 0;
    data->state = LuckyFlowerState::Unconfirmed;
    return data;
}

}  // namespace LocalApplication::Save
