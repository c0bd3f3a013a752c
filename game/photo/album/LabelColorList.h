#pragma once
// The ten label colours, by colour id, and the grey of everything without
// one (the no-label entry, unknown ids, photos whose picture cannot be shown).
#include <array>

#include "engine/core/Color32.h"

namespace LocalApplication {

class LabelColorList {
public:
    static constexpr int White = 0, Red = 1, Pink = 2, Blue = 3, Purple = 4, Yellow = 5, Orange = 6, Green = 7,
                         Black = 8, Brown = 9;
    static constexpr int Count = 10;

    static constexpr std::array<engine::Color32, Count> Colors{{
        {244, 245, 247, 255},
        {255, 149, 154, 255},
        {255, 207, 220, 255},
        {165, 205, 255, 255},
        {223, 208, 255, 255},
        {255, 249, 172, 255},
        {255, 188, 164, 255},
        {173, 255, 193, 255},
        {91, 99, 103, 255},
        {226, 177, 136, 255},
    }};
    static constexpr engine::Color32 DisableColor{227, 227, 227, 255};

    // The colour of colorId; DisableColor outside the table.
    static constexpr engine::Color32 Get(int colorId) {
        return colorId >= 0 && colorId < Count ? Colors[static_cast<std::size_t>(colorId)] : DisableColor;
    }
};

}  // namespace LocalApplication
