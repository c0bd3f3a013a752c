/*
 * Looks up inventory rows across eight tables by global item id, and works out grades and
 * one-per-item lists within the tools table. Rows sharing an itemId are the grades of one tool.
 */
#include "game/data/master/ItemOds.h"

#include <array>
#include <string>

#include "game/data/master/BackgroundOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/data/master/SeedOds.h"

namespace LocalApplication {
namespace {

template <typename T>
std::vector<const IItemOds*> AsItems() {
    std::vector<const IItemOds*> rows;
    // The pointers refer to the table's own rows, so they are valid only while that table stays
    // loaded.
    for (const auto& row : T::Table()) rows.push_back(&row);
    return rows;
}

}  // namespace

int ItemOds::Grade() const {
    // 0 stands for not yet known; a computed rank is kept in the mutable column for later calls.
    if (grade != 0) return grade;
    int rank = 0;
    for (const auto& row : Table()) {
        // If ids 3, 4 and 5 share an item id and 3 is a default row, row 5 counts 4 and 5 and gets
        // grade 2.
        if (row.itemId == itemId && !row.IsDefault() && row.Id() <= id) ++rank;
    }
    grade = rank;
    return rank;
}

std::optional<SpriteName> ItemOds::ItemIcon() const { return SpriteName{"", "icon_item" + std::to_string(id)}; }

const IItemOds* ItemOds::GetItemData(int itemId) {
    // The order of the tables is the lookup order of the item id space.
    const std::array<std::vector<const IItemOds*>, 8> lists = {
        AsItems<ItemOds>(),        AsItems<FlowerVariationOds>(), AsItems<GoodsOds>(),     AsItems<SeedOds>(),
        AsItems<BackgroundOds>(),  AsItems<GardenPartsOds>(),     AsItems<RoomPartsOds>(), AsItems<EventGoodsOds>()};
    return GetItemData<IItemOds>(itemId, std::span<const std::vector<const IItemOds*>>(lists));
}

std::vector<const ItemOds*> ItemOds::GetItemList(bool withoutGradeItem) {
    std::vector<int> order;
    // Runs parallel to order: both grow together, so a position found in one is valid in the
    // other, and items keep the order of their first row.
    std::vector<std::vector<const ItemOds*>> groups;
    for (const auto& row : Table()) {
        const auto found = std::find(order.begin(), order.end(), row.itemId);
        if (found == order.end()) {
            order.push_back(row.itemId);
            groups.push_back({&row});
        } else {
            groups[static_cast<std::size_t>(found - order.begin())].push_back(&row);
        }
    }
    std::vector<const ItemOds*> list;
    for (const auto& group : groups) {
        // Only items with a single row pass when graded ones are left out.
        if (withoutGradeItem && group.size() > 1) continue;
        list.push_back(group.back());
    }
    return list;
}

}  // namespace LocalApplication
