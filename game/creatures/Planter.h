#pragma once
// Goods that carry creature fields, one per creature slot of their row.
// Sowing planters take seeds like garden fields; ornamental planters only
// creatures the player carries there. The plots follow the planter's goods
// place: moving the planter moves them, removing it removes them and
// returns sown seeds.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/garden/goods/Goods.h"
#include "game/garden/goods/IPlanter.h"

namespace LocalApplication {

class PlanterField;

class Planter : public Goods, public IPlanter {
public:
    std::vector<engine::Ref<PlanterField>> fields;
    // Set while layout mode drags it.
    bool moving = false;

    const std::vector<engine::Ref<PlanterField>>& Fields() const { return fields; }

    // Only seeds go on sowing planters.
    bool canSowing() const;
    // Builds the fields, on the goods' first frame.
    void Init() override;
    // The field under the finger; null without fields.
    PlanterField* GetHitField();
    // The field index that a point at that share of the front face's width
    // reaches.
    static int FieldIndexAt(float ratio, int fieldCount);
    void OnStartTouch();
    void OnShortTouch() override;
    // Lays the fields out on the animation root's children, a frame later.
    engine::Task<void> CheckPositionAsync();

    // IGoods
    bool canMove() const override;
    void ChangePlace(IGoodsPlace* place, PlaceType placeType) override;
    void Remove() override;
    void SetMoving(bool value) override { moving = value; }

    // IPlanter
    void RemovePlanter() override;
};

}  // namespace LocalApplication
