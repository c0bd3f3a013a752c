#pragma once
// The cuts of one bloomed flower, Long -> Medium -> Short -> harvested. The
// record keeps its own copy of the hole's bloomed record (never the save's
// object, which a reload replaces) whose length follows the record; the hole
// button writes every step back through the controller.
#include <memory>

#include "game/care/CareMenu.h"
#include "game/data/master/StemLength.h"
#include "game/data/save/IFlowerData.h"

namespace LocalApplication {

class FlowerVariationOds;

class CutCare : public CareMenu {
public:
    // The length of a harvested flower.
    static constexpr int cut = 0;

    const FlowerVariationOds* flower = nullptr;
    std::shared_ptr<IFlowerData> saveData;
    StemLength startLength{};
    StemLength currentLength{};
    bool WasCut = false;

    // Starts at the target's stem length.
    CutCare(CareFlower* target, const std::shared_ptr<IFlowerData>& saveData);
    CutCare(CareFlower* target, StemLength startLength, const std::shared_ptr<IFlowerData>& saveData);

    // One step shorter; at 0 nothing changes.
    void Do();
    bool IsReset() const { return startLength == currentLength; }
    bool IsCutting() const { return static_cast<int>(currentLength) == cut; }
    void Undo() override;

    // The bloomed record with the record's current length, a fresh copy each
    // time (null when the record holds no bloom).
    std::shared_ptr<IFlowerData> CopyData() const;

private:
    void SetData(CareFlower* target, StemLength length, const std::shared_ptr<IFlowerData>& data);
    void SyncLength();
};

}  // namespace LocalApplication
