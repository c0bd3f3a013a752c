#pragma once
// A tutorial window; its columns are the menu side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class TutorialOds : public OdsBase<TutorialOds> {
public:
    // Only the id so far; the subsystem that uses the table adds its columns.
    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
    }
};

}  // namespace LocalApplication
