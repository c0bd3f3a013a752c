#pragma once
// An inventory row: anything the player can own answers to a global item id.
#include <optional>
#include <typeinfo>

#include "game/core/LocalizationHash.h"
#include "game/data/master/SpriteName.h"

namespace LocalApplication {

class IItemOds {
public:
    virtual ~IItemOds() = default;
    virtual int Id() const = 0;
    virtual int ItemId() const = 0;
    // The icon to show, or nullopt when the row has none.
    virtual std::optional<SpriteName> ItemIcon() const = 0;
    virtual int MaxValue() const = 0;
    virtual LocalizationHash Name() const = 0;
    virtual LocalizationHash Detail() const = 0;

    // Only a row of the same row type with the same id is equal.
    bool Equals(const IItemOds* other) const {
        return other != nullptr && typeid(*this) == typeid(*other) && Id() == other->Id();
    }
};

}  // namespace LocalApplication
