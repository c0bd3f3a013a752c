/*
 * Turns a calendar day packed into one number into the UTC moment that day ends in UTC+9.
 */
#include "game/data/save/EventShareData.h"

namespace LocalApplication::Save {

engine::DateTime EventShareData::LimitTime() const {
    // 20310405 splits into 2031, 4 and 5; the result is 14:59:59.999 UTC on that day.
    const auto end = engine::DateTime::TryCreate(LimitDate / 10000, LimitDate / 100 % 100, LimitDate % 100, 23, 59, 59,
                                                 999, engine::DateTimeKind::Utc);
    const engine::TimeSpan offset(9, 0, 0);
    if (!end || end->Ticks() < offset.Ticks()) return engine::DateTime::MinValue();
    return *end - offset;
}

}  // namespace LocalApplication::Save
