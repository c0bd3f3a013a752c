#pragma once
// The columns backgrounds, garden parts and room parts share: every such row
// is an inventory item held at most once, with a name, two prices, a season
// and an optional event.
#include "game/data/master/IItemOds.h"
#include "game/data/master/ISeasonable.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

template <typename T, int ItemIdOffset>
class SceneryOdsBase : public OdsBase<T>, public IItemOds, public ISeasonable {
public:
    static constexpr int itemIdOffset = ItemIdOffset;

    int Id() const override { return this->id; }
    LocalizationHash Name() const override { return nameHash; }
    LocalizationHash Detail() const override { return LocalizationHash::Empty(); }
    // A price of 0 or less: not sold for that currency.
    int Gold() const { return gold; }
    int Silver() const { return silver; }
    LocalApplication::Season Season() const override { return season; }
    int EventId() const { return eventId; }
    // Both prices negative: owned from the start, never sold.
    bool IsDefault() const { return gold < 0 && silver < 0; }
    int ItemId() const override { return this->id + itemIdOffset; }
    int MaxValue() const override { return 1; }
    std::optional<SpriteName> ItemIcon() const override { return std::nullopt; }

    // The columns of every decoration table; each row type adds its own.
    template <class Self, class V>
    static void VisitSceneryColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("gold", self.gold);
        v("silver", self.silver);
        v("season", self.season);
        v("eventId", self.eventId);
    }

protected:
    LocalizationHash nameHash;
    int gold = 0;
    int silver = 0;
    LocalApplication::Season season;
    int eventId = -1;
};

}  // namespace LocalApplication
