/*
 * Keeps the flower records handed over for one cut-all and finds them by hole; Undo only clears
 * the cutting flag, so the records stay readable afterwards.
 */
#include "game/care/AllCutCare.h"

namespace LocalApplication {

AllCutCare::AllCutCare(Records records) : saveData_(std::move(records)) {}

std::vector<int> AllCutCare::holes() const {
    std::vector<int> keys;
    for (const auto& [hole, record] : saveData_) keys.push_back(hole);
    return keys;
}

std::shared_ptr<IFlowerData> AllCutCare::GetData(int holeId) const {
    const std::shared_ptr<IFlowerData>* found = saveData_.Find(holeId);
    return found ? *found : nullptr;
}

void AllCutCare::Undo() { isCutting = false; }

}  // namespace LocalApplication
