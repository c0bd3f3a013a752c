#pragma once
// One field of a planter. Its plot id follows the planter's goods place
// (place id × 100 + 100 + its index), so planter plots are 100 and above.
// Sowing planters' fields sow like garden fields; ornamental ones only take
// creatures carried there.
#include "engine/core/Ref.h"
#include "game/creatures/Field.h"

namespace LocalApplication {

class Planter;

class PlanterField : public Field {
public:
    // The mark's sorting order: above everything of the stage.
    static constexpr int MarkSortingOrder = 32767;
    static constexpr const char* MarkSprite = "check_mark";

    int localId = 0;
    engine::Ref<Planter> planter;

    // The plot id of a planter's field.
    static int FieldIdOf(int placeId, int localId) { return placeId * 100 + 100 + localId; }

    int fieldId() const override;
    engine::Transform* CharaParent() const override;
    void Init() override;
    bool canSowing() const override;
    engine::GameObject* GetEmptyMark() override;
    void EntryChara() override;
    void EntryChara(engine::TimeSpan elapsed) override;

    // Moves the field in the planter, and its creature with it.
    void SetFieldPosition(engine::Vector3 localPosition);
    // Returns a sown seed that is not the default seed and drops the plot.
    void Remove();
    // The plot holds no creature.
    bool canMove() const;

private:
    engine::Task<void> EntryAfterDrag(bool grown, engine::TimeSpan elapsed);
};

}  // namespace LocalApplication
