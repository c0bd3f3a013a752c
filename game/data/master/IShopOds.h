#pragma once
// A row the shop can sell.
#include "game/data/master/IItemOds.h"

namespace LocalApplication {

class IShopOds : public virtual IItemOds {
public:
    // A price below 1 means the row is not sold for that currency.
    virtual int Silver() const = 0;
    virtual int Gold() const = 0;
    virtual bool IsDefault() const = 0;
    virtual bool IsConsumption() const = 0;
    virtual bool OnlyExpanded() const = 0;
};

}  // namespace LocalApplication
