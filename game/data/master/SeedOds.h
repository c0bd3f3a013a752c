/*
 * Holds one row of the seed table and presents it to feeding, shop and season code through three
 * interfaces. VisitColumns passes the private fields to a visitor under their column names, and
 * the getters serve them from there. Most getters return the stored value, while Gold() and
 * Silver() first adjust it for the season.
 */
#pragma once
// A seed: its seasonal price, the creature kinds it attracts and the size of
// the flowers it is meant to grow.
#include <optional>
#include <vector>

#include "game/data/master/CharaWeight.h"
#include "game/data/master/IFeedOds.h"
#include "game/data/master/IShopOds.h"
#include "game/data/master/ISeasonable.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class SeedOds : public OdsBase<SeedOds>, public IFeedOds, public IShopOds, public ISeasonable {
public:
    // Added to the row id to form the item id, so seed 2 is item 1002; other item tables must keep
    // out of this range.
    static constexpr int itemIdOffset = 1000;
    static constexpr int maxValue = 999;
    static constexpr int SmallSeedId = 1;
    static constexpr int MediumSeedId = 2;
    static constexpr int defaultWeight = 0;

    int Id() const override { return id; }
    LocalizationHash Name() const override { return nameHash; }
    LocalizationHash Detail() const override { return detailHash; }
    int SortId() const { return sortId; }
    int Size() const override { return size; }
    LocalApplication::Season Season() const override { return season; }
    bool OnlyExpanded() const override { return onlyExpanded; }
    int EventId() const { return eventId; }
    const std::vector<CharaWeight>& Weights() const { return weights; }

    // Out of its season (by the real season of the game clock) a seed costs
    // double.
    bool IsOutOfSeason() const;
    // The price to charge now: a base of 50 reads 100 out of season. BaseGold() and BaseSilver()
    // leave the doubling out.
    int Gold() const override;
    int Silver() const override;
    int BaseGold() const { return gold; }
    int BaseSilver() const { return silver; }

    bool IsDefault() const override { return id == 0; }
    bool IsConsumption() const override { return true; }
    int SellingPrice() const override { return 0; }
    int ItemId() const override { return id + itemIdOffset; }
    int MaxValue() const override { return maxValue; }
    std::optional<SpriteName> ItemIcon() const override;

    // Gives defaultWeight for a creature kind that has no entry in weights.
    int GetWeight(int charaId) const;
    bool EnableEvent() const;

    // Orders seeds by sortId, which is independent of the id.
    static int SeedComparer(const SeedOds* a, const SeedOds* b);

    // Self may be const or not, so one column list can serve visitors that read and visitors that
    // fill a row. The strings are the keys the visitor sees; keep them when renaming a member.
    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("sortId", self.sortId);
        v("detailHash", self.detailHash);
        v("size", self.size);
        v("season", self.season);
        v("onlyExpanded", self.onlyExpanded);
        v("gold", self.gold);
        v("silver", self.silver);
        v("weights", self.weights);
        v("eventId", self.eventId);
    }

private:
    LocalizationHash nameHash;
    int sortId = 0;
    LocalizationHash detailHash;
    int size = 0;
    LocalApplication::Season season;
    bool onlyExpanded = false;
    int gold = 0;
    int silver = 0;
    // Must stay ascending by charaId, or GetWeight() can miss entries.
    std::vector<CharaWeight> weights;
    int eventId = -1;
};

}  // namespace LocalApplication
