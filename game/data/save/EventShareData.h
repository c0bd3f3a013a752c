#pragma once
#include "game/data/save/ShareDataCore.h"

namespace LocalApplication::Save {

// A gift handed out for an event; it only ever comes in through a link.
// Stored as itself.
class EventShareData final : public ShareData {
public:
    static constexpr const char* RecordName = "EventShareData";

    int LimitDate = 0;  // year × 10000 + month × 100 + day on the clock of UTC+9

    // 23:59:59.999 of LimitDate in UTC+9, as UTC; the minimum date-time for a
    // number that names no date.
    engine::DateTime LimitTime() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        ShareDataCore::VisitMembers(self, v);
        v(5, "LimitDate", self.LimitDate);
    }
};

}  // namespace LocalApplication::Save
