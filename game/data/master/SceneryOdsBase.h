#pragma once
// What backgrounds, garden parts and room parts share: every such row is an
// inventory item held at most once, with a name, two prices, a season and an
// optional event that limits its sale. Each row type lists its own columns.
#include <string>

#include "game/core/UtilNumber.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/IBackgroundOds.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

template <typename T, int ItemIdOffset>
class SceneryOdsBase : public OdsBase<T>, public IBackgroundOds {
public:
    static constexpr int itemIdOffset = ItemIdOffset;

    int Id() const override { return this->id; }
    LocalizationHash Name() const override { return nameHash; }
    LocalizationHash Detail() const override { return LocalizationHash::Empty(); }
    int Gold() const override { return gold; }
    int Silver() const override { return silver; }
    LocalApplication::Season Season() const override { return season; }
    int EventId() const { return eventId; }
    bool IsDefault() const override { return gold < 0 && silver < 0; }
    int ItemId() const override { return this->id + itemIdOffset; }
    int MaxValue() const override { return 1; }
    // A row whose event has no row is never on sale.
    bool EnableShop() const override { return eventId < 0 || EventDateOds::IsEventEnabled(eventId); }

protected:
    LocalizationHash nameHash;
    int gold = 0;
    int silver = 0;
    LocalApplication::Season season;
    int eventId = -1;
};

}  // namespace LocalApplication
