#include "game/data/save/LuckyFlowerData.h"

#include "game/data/save/LuckyFlowerDataCore.h"

namespace LocalApplication::Save {

engine::DateTime LuckyFlowerData::LimitTime() const {
    const auto day = engine::DateTime::TryCreate(limitDate / 10000, limitDate / 100 % 100, limitDate % 100, 0, 0, 0,
                                                 0, engine::DateTimeKind::Local);
    return day.value_or(engine::DateTime::MinValue()).AddHours(5);
}

std::shared_ptr<LuckyFlowerDataCore> LuckyFlowerData::Create() {
    auto data = std::make_shared<LuckyFlowerDataCore>();
    data->LuckyFlower = -1;
    data->limitDate = 0;
    data->state = LuckyFlowerState::Unconfirmed;
    return data;
}

}  // namespace LocalApplication::Save
