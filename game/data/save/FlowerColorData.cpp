#include "game/data/save/FlowerColorData.h"

#include "game/data/save/FlowerColorDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<FlowerColorDataCore> FlowerColorData::Convert(std::uint16_t colorCode) {
    auto data = std::make_shared<FlowerColorDataCore>();
    data->Color = static_cast<std::uint8_t>(colorCode & 0xff);
    data->IsSpecial = (colorCode >> 8) == 1;
    return data;
}

}  // namespace LocalApplication::Save
