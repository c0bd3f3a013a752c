#pragma once
// A day of an event login bonus; its columns are the menu side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class EventLoginBonusOds : public OdsBase<EventLoginBonusOds> {
public:
    // Only the id so far; the subsystem that uses the table adds its columns.
    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
    }
};

}  // namespace LocalApplication
