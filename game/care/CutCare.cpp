/*
 * Steps a bloomed flower's stem shorter and can put it back. SetData records the starting length
 * and takes a private copy of the bloom; Do and Undo move currentLength and then call SyncLength,
 * which carries the length into that copy. CopyData hands out a further copy, so callers can
 * change theirs without touching the record.
 */
#include "game/care/CutCare.h"

#include "game/care/CareFlower.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"

namespace LocalApplication {

namespace {

// A bloomed record as a new object of its own, or null for anything else.
std::shared_ptr<Save::FlowerData> CopyBloom(const std::shared_ptr<IFlowerData>& data) {
    std::shared_ptr<Save::FlowerData> bloomed;
    if (!Save::FlowerData::IsFlowerData(data, bloomed)) return nullptr;
    auto copy = std::make_shared<Save::FlowerDataCore>();
    copy->FlowerId = bloomed->FlowerId;
    copy->Length = bloomed->Length;
    copy->GrowthedType = bloomed->GrowthedType;
    copy->CreatedDate = bloomed->CreatedDate;
    copy->WateredDate = bloomed->WateredDate;
    return copy;
}

}  // namespace

CutCare::CutCare(CareFlower* flowerTarget, const std::shared_ptr<IFlowerData>& data)
    : CareMenu(flowerTarget) {
    // A null target gives a length of 0, which equals cut, so such a record counts as harvested
    // from the start and Do leaves it alone.
    SetData(flowerTarget, flowerTarget ? flowerTarget->stemLength : StemLength{}, data);
}

CutCare::CutCare(CareFlower* flowerTarget, StemLength length, const std::shared_ptr<IFlowerData>& data)
    : CareMenu(flowerTarget) {
    SetData(flowerTarget, length, data);
}

void CutCare::SetData(CareFlower* flowerTarget, StemLength length, const std::shared_ptr<IFlowerData>& data) {
    startLength = currentLength = length;
    flower = flowerTarget ? flowerTarget->variationData : nullptr;
    WasCut = false;
    // Our own copy: a reload of the save replaces its objects, and a step
    // taken back must not depend on which object the save holds then.
    if (std::shared_ptr<Save::FlowerData> copy = CopyBloom(data)) {
        // The length passed in wins over the one stored in data, so the copy and currentLength
        // start out equal.
        copy->Length = startLength;
        saveData = copy;
    } else {
        // Data that is no bloom, null included, is shared as it stands; SyncLength then skips it
        // and CopyData returns null.
        saveData = data;
    }
}

void CutCare::SyncLength() {
    std::shared_ptr<Save::FlowerData> bloomed;
    // The harvest is not written to the copy: after Long, Medium, Short and 0 it still says Short.
    if (Save::FlowerData::IsFlowerData(saveData, bloomed) && !IsCutting()) bloomed->Length = currentLength;
}

void CutCare::Do() {
    switch (static_cast<int>(currentLength)) {
        case static_cast<int>(StemLength::Long):
            currentLength = StemLength::Medium;
            break;
        case static_cast<int>(StemLength::Medium):
            currentLength = StemLength::Short;
            break;
        case static_cast<int>(StemLength::Short):
            currentLength = static_cast<StemLength>(cut);
            WasCut = true;
            break;
        default:
            return;
    }
    SyncLength();
}

void CutCare::Undo() {
    // Goes back to the start in one go: a Long stem cut twice to Short returns to Long, not
    // Medium.
    currentLength = startLength;
    SyncLength();
}

std::shared_ptr<IFlowerData> CutCare::CopyData() const {
    std::shared_ptr<Save::FlowerData> copy = CopyBloom(saveData);
    if (!copy) return nullptr;
    // Unlike saveData, the result does carry the 0 of a harvested flower.
    copy->Length = currentLength;
    return copy;
}

}  // namespace LocalApplication
