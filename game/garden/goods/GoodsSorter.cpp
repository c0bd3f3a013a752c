/*
 * Holds the chosen order, direction and season filter of the goods list in one shared object, and
 * applies them to the rows handed to Sort. Open ties the labels of the current screen to that
 * object and refreshes their text, while the choices stay as they were until they are changed or
 * Reset is called. Sort leaves its input alone and returns a new list of the same row pointers.
 */
#include "game/garden/goods/GoodsSorter.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/Localizable.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/windows/SortWindowParts.h"

namespace LocalApplication {

const std::vector<std::string>& GoodsSorter::orderLabels() {
    // The position in this list is the orderType value, so the two must keep the same order.
    static const std::vector<std::string> labels{"No.順", "サイズ順", "入手順", "所持数順"};
    return labels;
}

const std::string& GoodsSorter::filterLabels(bool isFiltering) { return SortWindowParts::FilterLabel(isFiltering); }

GoodsSorter& GoodsSorter::instance() {
    // Made on first use and not deleted, so the choices last for the whole run of the program.
    static GoodsSorter* sorter = new GoodsSorter();
    return *sorter;
}

GoodsSorter& GoodsSorter::Open(LocalizationText* orderLabel, LocalizationText* filterLabel) {
    GoodsSorter& sorter = instance();
    sorter.SetText(orderLabel, filterLabel);
    return sorter;
}

void GoodsSorter::Reset() {
    // The labels are not redrawn here; they show the defaults after the next ChangeText.
    GoodsSorter& sorter = instance();
    sorter.orderType = NumberOrder;
    sorter.isDescending = false;
    sorter.seasonFilter.clear();
}

void GoodsSorter::SetText(LocalizationText* orderLabel, LocalizationText* filterLabel) {
    if (orderLabel != nullptr) {
        orderLabel->SetResizeTextForBestFit(true);
        orderLabel->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        orderLabel->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    }
    orderText = orderLabel;
    filterText = filterLabel;
    ChangeText();
}

void GoodsSorter::ChangeText() {
    // A value outside the list would index past the labels, so the old text is left standing.
    if (orderType >= 0 && orderType < orderCount && orderText) {
        orderText->SetText(Localizable::SetLocalize(orderLabels()[static_cast<std::size_t>(orderType)]));
    }
    if (filterText) filterText->SetText(Localizable::SetLocalize(filterLabels(IsFiltering())));
}

GoodsSorter::Rows GoodsSorter::Sort(const Rows& rows) const {
    Rows kept;
    kept.reserve(rows.size());
    for (const IGoodsOds* row : rows) {
        if (row == nullptr) continue;
        // An empty filter lets every season through.
        if (!seasonFilter.empty() && !seasonFilter.contains(row->Season())) continue;
        kept.push_back(row);
    }
    const auto tableLess = [](const IGoodsOds* a, const IGoodsOds* b) { return GoodsLists::GoodsComparer(a, b) < 0; };
    if (orderType == NumberOrder) {
        if (isDescending) {
            // Swapping the arguments reverses the order while rows that compare equal keep their
            // incoming order.
            std::stable_sort(kept.begin(), kept.end(), [&](const auto* a, const auto* b) { return tableLess(b, a); });
        } else {
            std::stable_sort(kept.begin(), kept.end(), tableLess);
        }
        return kept;
    }
    // An unknown order still gets the filter, but the rows stay in the order they came.
    if (orderType < 0 || orderType >= orderCount) return kept;

    // The key in the chosen direction; ties always in ascending table order.
    SaveDataManager* save = orderType == SizeOrder ? nullptr : SaveDataManager::Instance();
    // Keys are looked up once per row here, not again in each comparison of the sort.
    std::vector<std::pair<int, const IGoodsOds*>> keyed;
    keyed.reserve(kept.size());
    for (const IGoodsOds* row : kept) {
        int key = row->Size().size();
        // Without a save every key ties, so table order decides.
        if (orderType == AcquisitionOrder) key = save ? save->GetItemOrder(row->ItemId()) : 0;
        if (orderType == CountOrder) key = save ? save->GetItemCount(row->ItemId()) : 0;
        keyed.emplace_back(key, row);
    }
    const bool descending = isDescending;
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        // For rows A, B, C in table order with counts 3, 1, 3, descending gives A, C, B and
        // ascending gives B, A, C.
        if (a.first != b.first) return descending ? a.first > b.first : a.first < b.first;
        return tableLess(a.second, b.second);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) kept[i] = keyed[i].second;
    return kept;
}

void GoodsSorter::SetToggleSprite(bool isOn, engine::Toggle* toggle) {
    if (toggle == nullptr) return;
    if (engine::Image* image = toggle->image()) image->SetSprite(ResourceManager::GetSprite(GetToggleSprite(isOn)));
}

}  // namespace LocalApplication
