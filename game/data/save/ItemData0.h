#pragma once
// The owned item of the id space before room parts moved up by 200000.
#include <array>

#include "game/data/save/IItemData.h"
#include "game/data/save/IOldData.h"
#include "game/data/save/ItemData.h"

namespace LocalApplication::Save::OldData {

class ItemData0 final : public IItemData, public IOldData<ItemData> {
public:
    static constexpr const char* RecordName = "ItemData0";
    // Ids of the old range that kept their number.
    static constexpr std::array<int, 7> convertSkipList = {200000, 200003, 200005, 200007, 200011, 200013, 200017};

    int ItemIdCore = 0;
    int Count = 0;
    bool IsNewCore = false;

    // Ids 200000..499999 not in convertSkipList gain 200000.
    std::shared_ptr<ItemData> Convert() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "ItemIdCore", self.ItemIdCore);
        v(1, "Count", self.Count);
        v(2, "IsNewCore", self.IsNewCore);
    }
};

}  // namespace LocalApplication::Save::OldData
