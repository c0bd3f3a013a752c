/*
 * Converts an item of the older id space into a current record, carrying count and new mark over.
 */
#include "game/data/save/ItemData0.h"

#include <algorithm>

#include "game/data/save/ItemDataCore.h"

namespace LocalApplication::Save::OldData {

std::shared_ptr<ItemData> ItemData0::Convert() const {
    auto data = std::make_shared<ItemDataCore>();
    // 200001 becomes 400001; 200003 is in the skip list and keeps its number.
    const bool moves = ItemIdCore >= 200000 && ItemIdCore <= 499999 &&
                       std::find(convertSkipList.begin(), convertSkipList.end(), ItemIdCore) == convertSkipList.end();
    data->ItemId = moves ? ItemIdCore + 200000 : ItemIdCore;
    data->Count = Count;
    data->IsNew = IsNewCore;
    return data;
}

}  // namespace LocalApplication::Save::OldData
