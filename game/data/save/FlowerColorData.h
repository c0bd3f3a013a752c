#pragma once
// The stored form of a flower colour. The game's colour type works with the
// 16-bit code: the colour number in the low byte, 1 in the high byte for a
// special colour.
#include <cstdint>
#include <memory>

#include "game/data/save/IFlowerColorData.h"

namespace LocalApplication::Save {

class FlowerColorDataCore;

class FlowerColorData : public IFlowerColorData {
public:
    using Union = IFlowerColorData;

    std::uint8_t Color = 0;
    bool IsSpecial = false;

    std::uint16_t Code() const { return static_cast<std::uint16_t>((IsSpecial ? 0x100 : 0) | Color); }
    static std::shared_ptr<FlowerColorDataCore> Convert(std::uint16_t colorCode);
    // The colour code of a stored colour; null gives the code of no colour.
    static std::uint16_t CodeOf(const FlowerColorData* data) { return data ? data->Code() : 0; }

protected:
    FlowerColorData() = default;
};

}  // namespace LocalApplication::Save
