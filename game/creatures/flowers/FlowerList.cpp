/*
 * Holds the single shared list of owned flowers together with its order and filters. Open swaps in
 * the caller's labels and predicate and reloads the flowers from the save, but leaves the order
 * and filters as they were last chosen. GetSortedFlowerList then filters that snapshot and passes
 * it to Sort. Flowers gained after Open appear only at the next Open.
 */
#include "game/creatures/flowers/FlowerList.h"

#include <algorithm>

#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/Localizable.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/ItemData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/windows/SortWindowParts.h"

namespace LocalApplication {

// The position of a label is its OrderType value, so the two have to change together.
const std::vector<std::string>& FlowerList::orderLabels() {
    static const std::vector<std::string> labels{"No.順", "入手順", "レアリティ順", "所持数順"};
    return labels;
}

const std::string& FlowerList::filterLabels(bool isFiltering) { return SortWindowParts::FilterLabel(isFiltering); }

FlowerList& FlowerList::instance() {
    // Allocated once and not deleted, so references and captured this pointers stay valid until
    // the program ends.
    static FlowerList* list = new FlowerList();
    return *list;
}

namespace {
// Lets Reset skip building the list when no screen has opened it yet.
bool& Created() {
    static bool created = false;
    return created;
}
}  // namespace

FlowerList& FlowerList::Open(LocalizationText* orderLabel, LocalizationText* filterLabel, bool disableZero) {
    Predicate held;
    if (disableZero) {
        // Runs while the list is being filtered, not while it is opened, so a flower used up in
        // the meantime drops out of the next result.
        held = [](const FlowerVariationOds& flower) {
            return SaveDataManager::Instance()->IsHaveItem(flower.ItemId(), 1);
        };
    }
    return Open(orderLabel, filterLabel, std::move(held));
}

FlowerList& FlowerList::Open(LocalizationText* orderLabel, LocalizationText* filterLabel, Predicate predicate) {
    FlowerList& list = instance();
    Created() = true;
    list.OpenCore(orderLabel, filterLabel, std::move(predicate));
    return list;
}

void FlowerList::OpenCore(LocalizationText* orderLabel, LocalizationText* filterLabel, Predicate predicate) {
    if (orderLabel != nullptr) {
        orderLabel->SetResizeTextForBestFit(true);
        orderLabel->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        orderLabel->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    }
    orderText = orderLabel;
    filterText = filterLabel;
    func = std::move(predicate);
    ChangeText();
    flowers.clear();
    // The order of the save's item list is kept, and AcquisitionOrder later depends on it.
    for (const auto& record : SaveDataManager::Instance()->GetItemList()) {
        if (record == nullptr || record->ItemId < FlowerVariationOds::itemIdOffset) continue;
        // Flower items share the item list with other items; their ids start at itemIdOffset, and
        // subtracting it gives the variation id.
        const FlowerVariationOds* flower = FlowerVariationOds::GetData(record->ItemId - FlowerVariationOds::itemIdOffset);
        if (flower != nullptr) flowers.push_back(flower);
    }
}

void FlowerList::Reset() {
    if (Created()) instance().ResetCore();
}

void FlowerList::ResetCore() {
    orderType = BookOrder;
    isDescending = false;
    seasonFilter.clear();
    holeFilter.clear();
    colorFilter.clear();
}

void FlowerList::ChangeText() {
    if (orderType >= 0 && orderType < orderCount && orderText) {
        orderText->SetText(Localizable::SetLocalize(orderLabels()[static_cast<std::size_t>(orderType)]));
    }
    if (filterText) filterText->SetText(Localizable::SetLocalize(filterLabels(IsFiltering())));
}

bool FlowerList::KeepsSeason(const std::unordered_set<Season>& filter, Season season) {
    return filter.contains(season);
}

// A flower has to pass every filter that is in use, and any one value within a filter is enough.
// Seasons {Spring} with sizes {1, 2} keeps spring flowers of size 1 or 2. An empty filter lets
// everything through.
FlowerList::Flowers FlowerList::GetSortedFlowerList() const {
    if (orderType < 0 || orderType >= orderCount) return {};
    Flowers kept;
    for (const FlowerVariationOds* flower : flowers) {
        if (!seasonFilter.empty() && !KeepsSeason(seasonFilter, flower->Season())) continue;
        if (!holeFilter.empty() && !holeFilter.contains(flower->Size())) continue;
        if (!colorFilter.empty() && !colorFilter.contains(flower->Color())) continue;
        if (func && !func(*flower)) continue;
        kept.push_back(flower);
    }
    return Sort(kept, orderType, isDescending);
}

FlowerList::Flowers FlowerList::Sort(const Flowers& list, int order, bool descending) {
    Flowers sorted = list;
    const auto bookLess = [](const FlowerVariationOds* a, const FlowerVariationOds* b) {
        return FlowerVariationOds::VariationComparer(a, b) < 0;
    };
    switch (order) {
        case BookOrder:
            if (descending) {
                // Swapping the arguments, rather than reversing the result, keeps flowers that
                // compare equal in their incoming order.
                std::stable_sort(sorted.begin(), sorted.end(),
                                 [&](const auto* a, const auto* b) { return bookLess(b, a); });
            } else {
                std::stable_sort(sorted.begin(), sorted.end(), bookLess);
            }
            break;
        // There is no key for this order: the incoming sequence itself counts as oldest first, so
        // a caller's list must not have been reordered.
        case AcquisitionOrder:
            if (descending) std::reverse(sorted.begin(), sorted.end());
            break;
        case RarityOrder:
        case CountOrder: {
            // The key first in the chosen direction; ties always in book order.
            std::vector<std::pair<int, const FlowerVariationOds*>> keyed;
            keyed.reserve(sorted.size());
            // Counts are read once per flower before sorting, so the comparison works on fixed
            // numbers and does not query the save.
            SaveDataManager* save = order == CountOrder ? SaveDataManager::Instance() : nullptr;
            for (const auto* flower : sorted) {
                keyed.emplace_back(save ? save->GetItemCount(flower->ItemId()) : flower->Rarity(), flower);
            }
            // With A, B, C in book order and counts 3, 5, 3, descending gives B, A, C and
            // ascending gives A, C, B.
            std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
                if (a.first != b.first) return descending ? a.first > b.first : a.first < b.first;
                return bookLess(a.second, b.second);
            });
            for (std::size_t i = 0; i < keyed.size(); ++i) sorted[i] = keyed[i].second;
            break;
        }
        // An unknown order yields an empty list, as in GetSortedFlowerList.
        default:
            return {};
    }
    return sorted;
}

void FlowerList::SetToggleSprite(bool isOn, engine::Toggle* toggle) {
    if (toggle == nullptr) return;
    if (engine::Image* image = toggle->image()) image->SetSprite(ResourceManager::GetSprite(GetToggleSprite(isOn)));
}

}  // namespace LocalApplication
