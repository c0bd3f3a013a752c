/*
 * The concrete colour record that FlowerColorData::Convert makes, storing number and special flag
 * as two fields instead of the packed 16-bit code.
 */
#pragma once
#include "game/data/save/FlowerColorData.h"

namespace LocalApplication::Save {

class FlowerColorDataCore final : public FlowerColorData {
public:
    static constexpr const char* RecordName = "FlowerColorDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "ColorCore", self.Color);
        v(1, "IsSpecialCore", self.IsSpecial);
    }
};

}  // namespace LocalApplication::Save
