// Feed dishes of the favourite spot and the rooms, and the inventory.
#include <algorithm>
#include <limits>

#include "game/data/master/BackgroundOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/master/IItemOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/data/save/FavoriteDataCore.h"
#include "game/data/save/ItemDataCore.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

namespace {

bool ValidIndex(const std::vector<int>& list, int index) {
    // The sign test comes first because a negative index cast to size_t would turn into a huge
    // number.
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

int ClampCount(std::int64_t count, int maxValue) {
    // The sum arrives in 64 bits, so a large add cannot overflow before it is cut to 0..maxValue:
    // with a maximum of 99, 95 + 10 gives 99 and 3 - 5 gives 0. A negative maxValue counts as 0,
    // because std::clamp needs its lower bound not above its upper one.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::max(maxValue, 0)));
}

const std::vector<int>& NoFeeds() {
    // Static, so the reference GetRoomFeeds hands out stays valid after the call.
    static const std::vector<int> none;
    return none;
}

}  // namespace

int SaveDataManager::GetDishCount() { return Data()->DishCount; }

// The dish count only rises: with 5 dishes a num of 3 changes nothing. The same count limits the
// feeds of the favourite spot and of each room.
void SaveDataManager::UpgradePlaceDish(int num, bool doSave) {
    if (Data()->DishCount >= num) return;
    Data()->DishCount = num;
    ApplySave(doSave);
}

const std::vector<int>& SaveDataManager::GetPlaceFeeds() {
    auto& favorite = Data()->FavoriteData;
    // A missing record is created here without setting the dirty mark. The editing methods below
    // call this first, so that they can use FavoriteData without a null check.
    if (!favorite) favorite = Save::FavoriteData::Create();
    return favorite->Feeds;
}

int SaveDataManager::GetPlaceFeedsCount() { return static_cast<int>(GetPlaceFeeds().size()); }

bool SaveDataManager::AddPlaceFeed(int feedId, bool doSave) {
    GetPlaceFeeds();
    auto& feeds = Data()->FavoriteData->Feeds;
    // A full spot refuses the feed: with 3 dishes the fourth add gives false and leaves the list
    // as it was. Nothing is taken from the inventory here.
    if (static_cast<int>(feeds.size()) >= Data()->DishCount) return false;
    feeds.push_back(feedId);
    ApplySave(doSave);
    return true;
}

void SaveDataManager::SwapPlaceFeed(int index1, int index2, bool doSave) {
    GetPlaceFeeds();
    auto& feeds = Data()->FavoriteData->Feeds;
    if (!ValidIndex(feeds, index1) || !ValidIndex(feeds, index2)) return;
    std::swap(feeds[static_cast<std::size_t>(index1)], feeds[static_cast<std::size_t>(index2)]);
    ApplySave(doSave);
}

// Later feeds move down one place: removing index 1 from 7, 8, 9 leaves 7, 9. Unless consume is
// set, one 8 goes back to the inventory, and that AddItem sets the dirty mark even when doSave is
// false.
void SaveDataManager::RemovePlaceFeed(int index, bool consume, bool doSave) {
    GetPlaceFeeds();
    auto& feeds = Data()->FavoriteData->Feeds;
    if (!ValidIndex(feeds, index)) return;
    const int feed = feeds[static_cast<std::size_t>(index)];
    if (!consume) AddItem(feed, 1, true);
    feeds.erase(feeds.begin() + index);
    ApplySave(doSave);
}

// Clears the dishes without giving any feed back to the inventory.
void SaveDataManager::RemovePlaceAllFeed(bool doSave) {
    GetPlaceFeeds();
    Data()->FavoriteData->Feeds.clear();
    ApplySave(doSave);
}

const std::vector<int>& SaveDataManager::GetRoomFeeds(int roomId) {
    const auto room = FindRoom(roomId);
    return room ? room->Feeds : NoFeeds();
}

int SaveDataManager::GetRoomFeedsCount(int roomId) { return static_cast<int>(GetRoomFeeds(roomId).size()); }

bool SaveDataManager::AddRoomFeed(int roomId, int feedId, bool doSave) {
    const auto room = FindRoom(roomId);
    // The room must exist already; unlike the favourite spot, it is not created on demand.
    if (!room || static_cast<int>(room->Feeds.size()) >= Data()->DishCount) return false;
    room->Feeds.push_back(feedId);
    ApplySave(doSave);
    return true;
}

void SaveDataManager::SwapRoomFeed(int roomId, int index1, int index2, bool doSave) {
    const auto room = FindRoom(roomId);
    if (!room || !ValidIndex(room->Feeds, index1) || !ValidIndex(room->Feeds, index2)) return;
    std::swap(room->Feeds[static_cast<std::size_t>(index1)], room->Feeds[static_cast<std::size_t>(index2)]);
    ApplySave(doSave);
}

void SaveDataManager::RemoveRoomFeed(int roomId, int index, bool consume, bool doSave) {
    const auto room = FindRoom(roomId);
    if (!room || !ValidIndex(room->Feeds, index)) return;
    // Copied before the erase, which would leave another feed, or none, at this index.
    const int feed = room->Feeds[static_cast<std::size_t>(index)];
    if (!consume) AddItem(feed, 1, true);
    room->Feeds.erase(room->Feeds.begin() + index);
    ApplySave(doSave);
}

void SaveDataManager::RemoveRoomAllFeed(int roomId, bool doSave) {
    const auto room = FindRoom(roomId);
    if (!room) return;
    room->Feeds.clear();
    ApplySave(doSave);
}

const std::vector<std::shared_ptr<Save::ItemData>>& SaveDataManager::GetItemList() { return Data()->Item; }

std::shared_ptr<Save::ItemData> SaveDataManager::FindItem(int itemId) {
    const int index = GetItemIndex(itemId);
    return index < 0 ? nullptr : Data()->Item[static_cast<std::size_t>(index)];
}

// A linear search that skips null entries and gives the first match, so the result is a position
// in the stored list, or -1.
int SaveDataManager::GetItemIndex(int itemId) {
    const auto& items = Data()->Item;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->ItemId == itemId) return static_cast<int>(i);
    return -1;
}

// An item without a record and one whose record stands at zero both give 0.
int SaveDataManager::GetItemCount(int itemId) {
    const auto item = FindItem(itemId);
    return item ? item->Count : 0;
}

bool SaveDataManager::IsHaveItem(int itemId, int num) { return GetItemCount(itemId) >= num; }

// Asks for a record, not for stock: an item used up to zero still counts, and so does one that
// DeleteNewItem recorded with a count of 0.
bool SaveDataManager::IsCollectionItem(int itemId) { return FindItem(itemId) != nullptr; }

int SaveDataManager::GetItemOrder(int itemId) {
    const int index = GetItemIndex(itemId);
    // An item without a record gets the largest int, so an ascending sort puts it after the
    // recorded ones.
    return index < 0 ? std::numeric_limits<int>::max() : index;
}

// A negative add takes items away. The record stays in the list when its count reaches 0, which
// keeps its position for GetItemOrder and its answer for IsCollectionItem.
void SaveDataManager::AddItem(const IItemOds* odsData, int add, bool doSave) {
    if (!odsData) return;
    if (const auto item = FindItem(odsData->ItemId())) {
        item->Count = ClampCount(static_cast<std::int64_t>(item->Count) + add, odsData->MaxValue());
    } else {
        Data()->Item.push_back(Save::ItemData::Create(odsData->ItemId(), ClampCount(add, odsData->MaxValue())));
    }
    ApplySave(doSave);
}

void SaveDataManager::AddItem(int itemId, int add, bool doSave) { AddItem(ItemOds::GetItemData(itemId), add, doSave); }

// Replaces the count instead of adding to it, within the same limits as AddItem.
void SaveDataManager::SetItem(const IItemOds* odsData, int count, bool doSave) {
    if (!odsData) return;
    const int clamped = ClampCount(count, odsData->MaxValue());
    if (const auto item = FindItem(odsData->ItemId())) {
        item->Count = clamped;
    } else {
        Data()->Item.push_back(Save::ItemData::Create(odsData->ItemId(), clamped));
    }
    ApplySave(doSave);
}

void SaveDataManager::SetItem(int itemId, int count, bool doSave) { SetItem(ItemOds::GetItemData(itemId), count, doSave); }

namespace {

// A free decoration is new while the decoration it belongs to is at hand.
template <class Owns>
bool OwnerAvailable(const BackgroundOds* owner, Owns owns) {
    if (!owner) return false;
    return owner->IsDefault() || owns(owner->ItemId());
}

// Finds a background of the given type that shares the partsKind; this is how floors and parts are
// tied to the decoration they belong to.
const BackgroundOds* FirstBackground(int bgType, int partsKind) {
    return BackgroundOds::GetData([bgType, partsKind](const BackgroundOds& row) {
        return row.BgType() == bgType && row.PartsKind() == partsKind;
    });
}

}  // namespace

// A recorded item answers with its own mark. The rules below serve only items without a record,
// which count as new when they come free with something the player has.
bool SaveDataManager::IsNewItem(const IItemOds* item) {
    if (!item) return false;
    if (const auto entry = FindItem(item->ItemId())) return entry->IsNew;
    const auto owns = [this](int itemId) { return GetItemCount(itemId) > 0; };
    if (const auto* background = dynamic_cast<const BackgroundOds*>(item)) {
        switch (background->BgType()) {
            case BackgroundOds::BgGarden:
            case BackgroundOds::BgRoomWall: return background->IsDefault();
            case BackgroundOds::BgRoomFloor:
                // A floor follows the wall of the same parts kind: it is new when that wall is a
                // default one or is owned with a count above 0.
                return OwnerAvailable(FirstBackground(BackgroundOds::BgRoomWall, background->PartsKind()), owns);
            default: return false;
        }
    }
    if (const auto* part = dynamic_cast<const GardenPartsOds*>(item)) {
        if (!part->IsDefault()) return false;
        return OwnerAvailable(FirstBackground(BackgroundOds::BgGarden, part->PartsKind()), owns);
    }
    if (const auto* part = dynamic_cast<const RoomPartsOds*>(item)) {
        // A price of 0 or more in either currency rules the part out; only a part with both prices
        // negative goes on to the wall check.
        if (part->Gold() >= 0 || part->Silver() >= 0) return false;
        return OwnerAvailable(FirstBackground(BackgroundOds::BgRoomWall, part->PartsKind()), owns);
    }
    return false;
}

void SaveDataManager::DeleteNewItem(int itemId, bool doSave) {
    if (auto item = FindItem(itemId)) {
        item->DeleteNew();
    } else {
        // The record is made with a count of 0 so that IsNewItem finds it next time and no longer
        // falls back on its rules; the stock stays at none.
        auto created = Save::ItemData::Create(itemId, 0);
        created->DeleteNew();
        Data()->Item.push_back(created);
    }
    ApplySave(doSave);
}

}  // namespace LocalApplication
