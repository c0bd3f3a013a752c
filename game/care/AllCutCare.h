#pragma once
// One cut-all: the records of the holes it cut, as they were before.
#include <memory>
#include <vector>

#include "game/care/ICareMenu.h"
#include "game/data/save/IFlowerData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication {

class AllCutCare : public ICareMenu {
public:
    using Records = Save::OrderedMap<int, std::shared_ptr<IFlowerData>>;

    bool isCutting = true;

    explicit AllCutCare(Records saveData);

    const Records& saveData() const { return saveData_; }
    // The holes cut, in the map's order.
    std::vector<int> holes() const;
    // The stored record of a hole; null for a hole the step did not cut.
    std::shared_ptr<IFlowerData> GetData(int holeId) const;
    void Undo() override;

private:
    Records saveData_;
};

}  // namespace LocalApplication
