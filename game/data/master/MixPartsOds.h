#pragma once
// A re-colouring part; its columns are the re-colouring side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class MixPartsOds : public OdsBase<MixPartsOds> {
public:
    // Only the id so far; the subsystem that uses the table adds its columns.
    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
    }
};

}  // namespace LocalApplication
