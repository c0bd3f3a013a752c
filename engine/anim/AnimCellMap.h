#pragma once
// One texture's worth of cells. Cells are rectangles in normalised texture
// coordinates (0..1, v from the bottom edge as the engine's textures keep
// rows), so a small skin and a large composed one map alike and either can be
// swapped in at run time.
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

struct AnimCell {
    std::string name;
    Vector2 uvMin;               // lower-left corner in the texture, 0..1
    Vector2 uvMax;               // upper-right corner
    Vector2 size{1.0f, 1.0f};    // in the figure's units, independent of texture size
    Vector2 pivot{0.5f, 0.5f};   // 0..1 of size; the part's origin
};

struct AnimCellMap {
    std::string name;
    std::string texture;  // name the loader resolves; the player can swap it
    std::vector<AnimCell> cells;

    // Index of the first cell with that name, -1 when absent.
    int FindCell(const std::string& cellName) const {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].name == cellName) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
