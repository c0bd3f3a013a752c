#pragma once
// A day of an event's login card, and where its slot sits on the card art.
#include <vector>

#include "engine/core/Vector2.h"
#include "game/data/master/ILoginBonusOds.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class EventLoginBonusOds : public OdsBase<EventLoginBonusOds>, public ILoginBonusOds {
public:
    int EventId() const { return eventId; }
    int Day() const override { return day; }
    const RewardData& Reward() const override { return reward; }
    // The slot's centre on the card, from the card's centre; (0, 0) when the
    // column is missing.
    engine::Vector2 IconPosition() const {
        return iconPosition.size() >= 2 ? engine::Vector2(iconPosition[0], iconPosition[1]) : engine::Vector2(0, 0);
    }

    bool HasIconPosition() const { return iconPosition.size() == 2; }

    // By day, ascending.
    static int Comparer(const EventLoginBonusOds* a, const EventLoginBonusOds* b) {
        return a->day < b->day ? -1 : (a->day > b->day ? 1 : 0);
    }
    // The event's days, by day.
    static std::vector<const EventLoginBonusOds*> GetEventDays(int eventId) {
        return GetDataList(Predicate([eventId](const EventLoginBonusOds& row) { return row.eventId == eventId; }),
                           Comparer);
    }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("eventId", self.eventId);
        v("day", self.day);
        v("reward", self.reward);
        v("iconPosition", self.iconPosition);
    }

private:
    int eventId = -1;
    int day = 0;
    RewardData reward;
    std::vector<float> iconPosition;  // x, y
};

}  // namespace LocalApplication
