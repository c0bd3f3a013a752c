#pragma once
// The picture-book record of one flower kind: blooms per colour, the colour
// chosen for display and the colours locked against selling. Colours are
// FlowerColorData codes.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/save/FlowerColorData.h"
#include "game/data/save/IBlossomedData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

class BlossomedDataCore;

class BlossomedData : public IBlossomedData {
public:
    using Union = IBlossomedData;

    OrderedMap<std::uint16_t, int> BlossomedCount;
    std::shared_ptr<FlowerColorData> selectingColorData;
    std::vector<std::uint16_t> LockingColors;  // a set: each colour once
    bool IsNew = false;

    // No colour (0) while none is chosen.
    std::uint16_t SelectingColor() const { return FlowerColorData::CodeOf(selectingColorData.get()); }
    // Stores a colour record, also for no colour.
    void SelectingColor(std::uint16_t colorCode);
    void SelectingColor(FlowerColor color) { SelectingColor(color.ToCode()); }
    bool IsSelectedColor() const { return selectingColorData != nullptr; }

    static std::shared_ptr<BlossomedDataCore> Create();
    void DeleteNew() { IsNew = false; }
    void ResetNew() { IsNew = true; }

protected:
    BlossomedData() = default;
};

}  // namespace LocalApplication::Save
