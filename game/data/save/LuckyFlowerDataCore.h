/*
 * Lists the lucky flower's kind, deadline and state for a visitor.
 */
#pragma once
#include "game/data/save/LuckyFlowerData.h"

namespace LocalApplication::Save {

class LuckyFlowerDataCore final : public LuckyFlowerData {
public:
    static constexpr const char* RecordName = "LuckyFlowerDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "LuckyFlowerCore", self.LuckyFlower);
        v(1, "LimitDateCore", self.limitDate);
        // Passed as the enum itself, so the visitor must accept LuckyFlowerState besides int.
        v(2, "StateCore", self.state);
    }
};

}  // namespace LocalApplication::Save
