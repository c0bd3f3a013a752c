/*
 * Builds item records as ItemDataCore, since ItemData's protected constructor keeps the base from
 * being created by itself.
 */
#include "game/data/save/ItemData.h"

#include "game/data/save/ItemDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<ItemDataCore> ItemData::Create(int itemId, int count) {
    auto item = std::make_shared<ItemDataCore>();
    item->ItemId = itemId;
    item->Count = count;
    item->IsNew = true;
    return item;
}

}  // namespace LocalApplication::Save
