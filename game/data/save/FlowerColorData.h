#pragma once
// The stored form of a flower colour. The records keep colours as the 16-bit
// code of FlowerColor (number in the low byte, 1 in the high byte for a
// special colour); these convert between the three forms.
#include <cstdint>
#include <memory>

#include "game/data/master/FlowerColor.h"
#include "game/data/save/IFlowerColorData.h"

namespace LocalApplication::Save {

class FlowerColorDataCore;

class FlowerColorData : public IFlowerColorData {
public:
    using Union = IFlowerColorData;

    std::uint8_t Color = 0;
    bool IsSpecial = false;

    FlowerColor ToFlowerColor() const { return FlowerColor(Color, IsSpecial); }
    std::uint16_t Code() const { return ToFlowerColor().ToCode(); }

    static std::shared_ptr<FlowerColorDataCore> Convert(FlowerColor color);
    static std::shared_ptr<FlowerColorDataCore> Convert(std::uint16_t colorCode) {
        return Convert(FlowerColor::FromCode(colorCode));
    }
    // Null stands for no colour.
    static FlowerColor ToFlowerColor(const FlowerColorData* data) {
        return data ? data->ToFlowerColor() : FlowerColor::None();
    }
    static std::uint16_t CodeOf(const FlowerColorData* data) { return ToFlowerColor(data).ToCode(); }

protected:
    FlowerColorData() = default;
};

}  // namespace LocalApplication::Save
