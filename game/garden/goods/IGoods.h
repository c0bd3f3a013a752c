#pragma once
// A goods object standing on a goods place, as layout mode, the places and
// the creatures see it. The goods component implements it; a class that
// also derives from engine::Component names which GetComponent it means
// (using Behaviour::GetComponent).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/ISeasonable.h"
#include "game/data/master/PlaceType.h"

namespace LocalApplication {

class IGoodsPlace;

class IGoods : public ISeasonable {
public:
    virtual bool isActiveAndEnabled() const = 0;
    // The id of the place it stands on; -1 once destroyed.
    virtual int placeId() const = 0;
    // May be picked up in layout mode.
    virtual bool canMove() const = 0;
    virtual const IGoodsOds* goodsData() const = 0;
    // False, and writes ignored, without a collider.
    virtual bool colliderEnabled() const = 0;
    virtual void SetColliderEnabled(bool enabled) = 0;
    virtual engine::Vector3 position() const = 0;
    virtual void SetPosition(engine::Vector3 position) = 0;
    // The middle of its bounds in the world.
    virtual engine::Vector3 center() const = 0;
    virtual void SetCenter(engine::Vector3 center) = 0;
    virtual engine::GameObject* gameObject() const = 0;
    virtual engine::Transform* transform() const = 0;
    // Set while layout mode drags it.
    virtual void SetMoving(bool moving) = 0;
    // The first placement after creation.
    virtual void SetPlace(IGoodsPlace* place, const IGoodsOds* data, PlaceType placeType) = 0;
    virtual void ChangePlace(IGoodsPlace* place, PlaceType placeType) = 0;
    // Picks the plain animations again.
    virtual void ChangeAnime(bool forceChange) = 0;
    // Takes the goods away for good (its record and play slots too).
    virtual void Remove() = 0;

    template <typename T>
    T* GetComponent() const {
        engine::GameObject* go = gameObject();
        return go ? go->GetComponent<T>() : nullptr;
    }
};

}  // namespace LocalApplication
