#pragma once
// A goods place as the goods, layout mode and the goods list see it. Here a
// row is a goods not placed yet, a goods a placed goods object.
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/data/master/GoodsSize.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/PlaceType.h"

namespace LocalApplication {

class IGoods;

class IGoodsPlace {
public:
    virtual ~IGoodsPlace() = default;

    virtual engine::Vector3 position() const = 0;
    virtual int placeId() const = 0;
    virtual PlaceType placeType() const = 0;
    // The goods standing on this place itself; null when none.
    virtual IGoods* goods() const = 0;
    virtual int SortingOrder() const = 0;
    virtual engine::Transform* transform() const = 0;
    // Nothing stands here, not even a wide or tall goods of a partner.
    virtual bool isEmpty() const = 0;
    // Where a goods of that size stands: midway to the partner it covers.
    virtual engine::Vector3 GetPosition(GoodsSize size) const = 0;
    // True, and the collider moved for the size, when the goods fits here.
    virtual bool AdaptGoods(const IGoodsOds* row) = 0;
    virtual bool AdaptGoods(IGoods* goods) = 0;
    virtual bool CanLocation(IGoods* goods) const = 0;
    virtual bool CanLocation(const IGoodsOds* row) const = 0;
    // Records the goods here (the save first) and moves or creates it.
    virtual bool Location(IGoods* goods) = 0;
    virtual bool Location(const IGoodsOds* row) = 0;
};

}  // namespace LocalApplication
