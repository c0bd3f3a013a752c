#pragma once
// An owned item with its new mark.
#include <memory>

#include "game/data/save/IItemData.h"

namespace LocalApplication::Save {

class ItemDataCore;

class ItemData : public IItemData {
public:
    using Union = IItemData;

    int ItemId = 0;  // global item id
    int Count = 0;   // may be 0 for an item used up
    bool IsNew = false;

    // Marked new.
    static std::shared_ptr<ItemDataCore> Create(int itemId, int count);
    void DeleteNew() { IsNew = false; }

protected:
    ItemData() = default;
};

}  // namespace LocalApplication::Save
