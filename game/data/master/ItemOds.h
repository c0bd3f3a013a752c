#pragma once
// Tools and consumables, and the lookup of any row by global item id.
#include <optional>
#include <span>
#include <vector>

#include "game/data/master/IShopOds.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class ItemOds : public OdsBase<ItemOds>, public IShopOds {
public:
    static constexpr int TypeScissors = 0, TypeAmpoule = 1, TypeDish = 2, TypeMixTicket = 3, TypeSprinkler = 4,
                         TypeWrappingTicket = 5;

    int Id() const override { return id; }
    int ItemType() const { return itemType; }
    int Data() const { return data; }
    LocalizationHash Name() const override { return nameHash; }
    LocalizationHash Detail() const override { return detailHash; }
    int ItemId() const override { return itemId; }
    int Gold() const override { return gold; }
    int Silver() const override { return silver; }
    int Max() const { return max; }
    bool OnlyExpanded() const override { return onlyExpanded; }

    bool IsDefault() const override { return max <= 0 && gold < 0 && silver < 0; }
    bool IsConsumption() const override { return max > 0; }
    // The grade column, or the row's rank among the non-default rows of its
    // item id in id order.
    int Grade() const;
    int MaxValue() const override { return max > 0 ? max : Grade(); }
    std::optional<SpriteName> ItemIcon() const override;

    // The row of any of the eight inventory tables with this item id.
    static const IItemOds* GetItemData(int itemId);
    // The same search over the given tables, in the given order; each must be
    // in ascending item id order.
    template <typename T>
    static const T* GetItemData(int itemId, std::span<const std::vector<const T*>> lists) {
        for (const auto& list : lists) {
            const int index = Util::BinarySearch(list, itemId, [](const T* row) { return row->ItemId(); });
            if (index >= 0) return list[static_cast<std::size_t>(index)];
        }
        return nullptr;
    }
    // One row per item id, the last of each group (the highest grade); with
    // withoutGradeItem the tools of several grades are left out.
    static std::vector<const ItemOds*> GetItemList(bool withoutGradeItem);

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("itemType", self.itemType);
        v("data", self.data);
        v("nameHash", self.nameHash);
        v("detailHash", self.detailHash);
        v("itemId", self.itemId);
        v("gold", self.gold);
        v("silver", self.silver);
        v("max", self.max);
        v("grade", self.grade);
        v("onlyExpanded", self.onlyExpanded);
    }

private:
    int itemType = 0;
    int data = 0;
    LocalizationHash nameHash;
    LocalizationHash detailHash;
    int itemId = 0;
    int gold = 0;
    int silver = 0;
    int max = 0;
    mutable int grade = 0;
    bool onlyExpanded = false;
};

}  // namespace LocalApplication
