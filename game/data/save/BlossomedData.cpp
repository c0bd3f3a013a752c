/*
 * Turns a chosen colour code into the record kept for it and creates new picture-book entries,
 * which start marked as new with no colour chosen.
 */
#include "game/data/save/BlossomedData.h"

#include "game/data/save/BlossomedDataCore.h"
#include "game/data/save/FlowerColorDataCore.h"

namespace LocalApplication::Save {

void BlossomedData::SelectingColor(std::uint16_t colorCode) {
    selectingColorData = FlowerColorData::Convert(colorCode);
}

std::shared_ptr<BlossomedDataCore> BlossomedData::Create() {
    auto data = std::make_shared<BlossomedDataCore>();
    data->IsNew = true;
    return data;
}

}  // namespace LocalApplication::Save
