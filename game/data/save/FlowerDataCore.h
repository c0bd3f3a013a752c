/*
 * The concrete bloomed flower with its stored field list.
 */
#pragma once
#include "game/data/save/FlowerData.h"

namespace LocalApplication::Save {

class FlowerDataCore final : public FlowerData {
public:
    static constexpr const char* RecordName = "FlowerDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "FlowerIdCore", self.FlowerId);
        v(1, "Length", self.Length);
        // FlowerData0 keeps a bool under this key, so the two layouts are not interchangeable
        // although their other keys match.
        v(2, "GrowthedType", self.GrowthedType);
        v(3, "CreatedDate", self.CreatedDate);
        v(4, "WateredDate", self.WateredDate);
    }
};

}  // namespace LocalApplication::Save
