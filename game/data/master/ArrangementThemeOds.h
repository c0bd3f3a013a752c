#pragma once
// An arrangement theme; flowers score points per theme id. Its other columns are the photo side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class ArrangementThemeOds : public OdsBase<ArrangementThemeOds> {
public:
    // Only the id so far; the subsystem that uses the table adds its columns.
    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
    }
};

}  // namespace LocalApplication
