#pragma once
// Goods that carry creature fields, one per creature slot of their row.
// Sowing planters take seeds like garden fields; ornamental planters only
// creatures the player carries there. The plots follow the planter's goods
// place: moving the planter moves them, removing it removes them and
// returns sown seeds.
//
// The goods base (place id, row, bounds, creature holder and the plain
// goods' move and removal) belongs to the goods: a class derived from this
// one provides them.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/goods/IPlanter.h"

namespace LocalApplication {

class PlanterField;

class Planter : public engine::Behaviour, public IGoods, public IPlanter {
public:
    using engine::Behaviour::GetComponent;

    std::vector<engine::Ref<PlanterField>> fields;
    // Set while layout mode drags it.
    bool moving = false;

    const std::vector<engine::Ref<PlanterField>>& Fields() const { return fields; }

    // Only seeds go on sowing planters.
    bool canSowing() const;
    // Builds the fields; the goods place calls it when it makes the goods.
    virtual void Init();
    // The field under the finger; null without fields.
    PlanterField* GetHitField();
    // The field index that a point at that share of the front face's width
    // reaches.
    static int FieldIndexAt(float ratio, int fieldCount);
    void OnStartTouch();
    void OnShortTouch();
    // Lays the fields out on the animation root's children, a frame later.
    engine::Task<void> CheckPositionAsync();

    // IGoods
    bool canMove() const override;
    void ChangePlace(IGoodsPlace* place, PlaceType placeType) override;
    void Remove() override;
    void SetMoving(bool value) override { moving = value; }
    bool isActiveAndEnabled() const override { return engine::Behaviour::isActiveAndEnabled(); }
    engine::GameObject* gameObject() const override { return engine::Behaviour::gameObject(); }
    engine::Transform* transform() const override { return engine::Behaviour::transform(); }

    // IPlanter
    void RemovePlanter() override;

    // The goods base's members.
    // The goods' local bounds.
    virtual engine::Bounds b() const = 0;
    // Holds the creatures on the goods.
    virtual engine::Transform* CharaParent() const = 0;

protected:
    // The plain goods' move to another place (changes placeId).
    virtual void GoodsChangePlace(IGoodsPlace* place, PlaceType placeType) = 0;
    // The plain goods' removal.
    virtual void GoodsRemove() = 0;
};

}  // namespace LocalApplication
