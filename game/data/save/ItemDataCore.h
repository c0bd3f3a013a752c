/*
 * Lists an owned item's fields for a visitor; Self is deduced, so one template serves const and
 * mutable records.
 */
#pragma once
#include "game/data/save/ItemData.h"

namespace LocalApplication::Save {

class ItemDataCore final : public ItemData {
public:
    static constexpr const char* RecordName = "ItemDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        // The name given differs from the member's.
        v(0, "ItemIdCore", self.ItemId);
        v(1, "Count", self.Count);
        v(2, "IsNewCore", self.IsNew);
    }
};

}  // namespace LocalApplication::Save
