#pragma once
// A row of any scenery table (backgrounds, garden parts, room parts), as the
// layout lists and the season counts see it.
#include "game/data/master/IItemOds.h"
#include "game/data/master/ISeasonable.h"

namespace LocalApplication {

class IBackgroundOds : public IItemOds, public ISeasonable {
public:
    // Owned from the start, free, never sold.
    virtual bool IsDefault() const = 0;
    // A price of 0 or less: not sold for that currency.
    virtual int Gold() const = 0;
    virtual int Silver() const = 0;
    // On sale now: no event limit, or the limiting event is running.
    virtual bool EnableShop() const = 0;

    using IItemOds::Equals;
    // Only a row of the same table with the same id is equal.
    bool Equals(const IBackgroundOds* other) const { return IItemOds::Equals(other); }
};

}  // namespace LocalApplication
