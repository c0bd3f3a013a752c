/*
 * Collects the rows of the item tab, seeds first and tools after them, and hands them to the
 * shared counter. Both kinds pass through the same filter on price and garden progress, so the
 * order of the candidates is the order shown.
 */
#include "game/menu/shop/ItemBuyListActivator.h"

#include <algorithm>

#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

ShopScene::BuyListActivator::Rows ShopScene::ItemBuyListActivator::GetRows() {
    std::vector<const SeedOds*> seeds = SeedOds::GetDataList();
    // Stable, so seeds with equal sort ids keep their table order.
    std::stable_sort(seeds.begin(), seeds.end(),
                     [](const SeedOds* a, const SeedOds* b) { return a->SortId() < b->SortId(); });
    Rows candidates(seeds.begin(), seeds.end());
    // A graded tool by its last grade; the cell shows the grade due.
    for (const ItemOds* item : ItemOds::GetItemList(false)) candidates.push_back(item);

    SaveDataManager& save = *SaveDataManager::Instance();
    const bool expanded = save.IsProgressFlag(SaveDataManager::ProgressId::ExpandGarden);
    Rows rows;
    for (const IShopOds* row : candidates) {
        // One positive price is enough: silver 0 with gold 5 stays, while 0 and 0 drops the row.
        if (row->Silver() <= 0 && row->Gold() <= 0) continue;
        if (row->OnlyExpanded() && !expanded) continue;
        rows.push_back(row);
    }
    return rows;
}

void ShopScene::ItemBuyListActivator::Create(engine::GameObject* parent) { CreateCounter(parent, GetRows()); }

}  // namespace LocalApplication
