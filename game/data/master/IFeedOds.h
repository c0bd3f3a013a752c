#pragma once
// A row that can go into the feed box: seeds and cut flowers.
#include "game/data/master/IItemOds.h"

namespace LocalApplication {

class IFeedOds : public virtual IItemOds {
public:
    virtual int Size() const = 0;
    virtual int SellingPrice() const = 0;
    virtual bool IsDefault() const = 0;
};

}  // namespace LocalApplication
