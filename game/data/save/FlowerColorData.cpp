/*
 * Splits a flower colour into the number and special flag of its record, the reverse of
 * ToFlowerColor.
 */
#include "game/data/save/FlowerColorData.h"

#include "game/data/save/FlowerColorDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<FlowerColorDataCore> FlowerColorData::Convert(FlowerColor color) {
    auto data = std::make_shared<FlowerColorDataCore>();
    data->Color = color.ColorId();
    data->IsSpecial = color.IsSpecial();
    return data;
}

}  // namespace LocalApplication::Save
