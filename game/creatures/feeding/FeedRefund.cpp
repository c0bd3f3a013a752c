/*
 * Hands dishes back as inventory items or silver, working directly on the save. A room number of
 * zero or more picks that room's list, a negative one the favourite space. ReturnAll reads the
 * list through PlaceFeeds, so ids without a feed row are gone before anything is counted. Without
 * a save manager the calls do nothing, and PlaceFeeds yields an empty list.
 */
#include "game/creatures/feeding/FeedRefund.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/IFeedOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication::FeedRefund {
namespace {

SaveDataManager* Store() { return SaveDataManager::Instance(); }

void AddSilver(std::int64_t amount) {
    if (amount == 0) return;
    Store()->SetSilver(static_cast<std::int64_t>(Store()->GetSilver()) + amount, true);
}

}  // namespace

const std::vector<int>& PlaceFeeds(int roomNumber) {
    SaveDataManager* store = Store();
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<int> none;
    if (!store) return none;
    // Fetched anew at each use, so the loop sees the list as the last removal left it.
    auto list = [&]() -> const std::vector<int>& {
        return roomNumber >= 0 ? store->GetRoomFeeds(roomNumber) : store->GetPlaceFeeds();
    };
    // A dish id without a row (a forged or older save) cannot be drawn or
    // eaten: it leaves the list, from the back so the indices stay valid.
    for (int i = static_cast<int>(list().size()) - 1; i >= 0; --i) {
        if (FlowerVariationOds::GetFeedData(list()[static_cast<std::size_t>(i)]) != nullptr) continue;
        RemoveFeed(roomNumber, i, true);
    }
    return list();
}

void RemoveFeed(int roomNumber, int index, bool consume) {
    SaveDataManager* store = Store();
    if (!store) return;
    if (roomNumber >= 0) {
        store->RemoveRoomFeed(roomNumber, index, consume, true);
    } else {
        store->RemovePlaceFeed(index, consume, true);
    }
}

// Refunds work on grouped copies of the ids, and the list is emptied only once they are done.
void ReturnAll(int roomNumber) {
    SaveDataManager* store = Store();
    if (!store) return;
    std::vector<std::pair<int, int>> groups;  // feed id, dishes
    for (int id : PlaceFeeds(roomNumber)) {
        auto it = std::find_if(groups.begin(), groups.end(), [id](const auto& g) { return g.first == id; });
        if (it == groups.end()) {
            groups.emplace_back(id, 1);
        } else {
            ++it->second;
        }
    }
    for (auto [id, n] : groups) {
        const IFeedOds* row = FlowerVariationOds::GetFeedData(id);
        if (!row || row->IsDefault()) continue;
        const std::int64_t price = row->SellingPrice();
        if (store->IsHaveItem(id, row->MaxValue())) {
            AddSilver(n * price);
            continue;
        }
        // With 97 owned, a maximum of 99 and 5 dishes, over is 3: three are paid in silver and two
        // go to the inventory.
        const int owned = store->GetItemCount(id);
        const int over = n + owned - row->MaxValue();
        if (over > 0) {
            AddSilver(over * price);
            n = row->MaxValue() - owned;
        }
        if (n > 0) store->AddItem(row, n, true);
    }
    if (roomNumber >= 0) {
        store->RemoveRoomAllFeed(roomNumber, true);
    } else {
        store->RemovePlaceAllFeed(true);
    }
}

}  // namespace LocalApplication::FeedRefund
