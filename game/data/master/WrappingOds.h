#pragma once
// A gift wrapping; its columns are the sharing side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class WrappingOds : public OdsBase<WrappingOds> {
public:
    // Only the id so far; the subsystem that uses the table adds its columns.
    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
    }
};

}  // namespace LocalApplication
