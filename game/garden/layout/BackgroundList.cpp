/*
 * Builds the rows of one background list by walking the master table once and keeping the first
 * offered row of each family.
 */
#include "game/garden/layout/BackgroundList.h"

#include <unordered_set>

#include "game/data/master/BackgroundOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

bool BackgroundList::IsOffered(const IBackgroundOds& row) {
    return row.EnableShop() || SaveDataManager::Instance()->IsCollectionItem(row.ItemId());
}

std::vector<const IBackgroundOds*> BackgroundList::list() const {
    std::vector<const IBackgroundOds*> rows;
    std::unordered_set<int> families;
    for (const BackgroundOds& row : BackgroundOds::Table()) {
        // Must come before the family check: a row that is not offered must not claim its family
        // and hide a later, offered one.
        if (row.BgType() != bgType || !IsOffered(row)) continue;
        // One cell per family: its first row stands for it.
        if (!families.insert(row.PartsKind()).second) continue;
        rows.push_back(&row);
    }
    return rows;
}

}  // namespace LocalApplication
