#pragma once
// A creature kind's skin texture: every pose of families/creature/poses.json
// drawn in the kind's colours, side by side in one grid that every kind
// shares, so the one body figure's cells fit each skin. Cell i (in pose
// order) sits in column i mod kColumns, row i / kColumns, counted from the
// top-left; figures address it in texture coordinates with v from the bottom
// edge (CellUv).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tools/bundles/ArtImage.h"

namespace LocalApplication {

class CreatureSkin {
public:
    static constexpr int kColumns = 8;
    static constexpr int kCellPixels = 128;
    // Pixels left clear along every cell's edges.
    static constexpr int kGutter = 1;

    static int Width() { return kColumns * kCellPixels; }
    static int Rows(std::size_t poseCount) { return static_cast<int>((poseCount + kColumns - 1) / kColumns); }
    static int Height(std::size_t poseCount) { return std::max(1, Rows(poseCount)) * kCellPixels; }

    // [u0, v0, u1, v1] of pose index i on a skin of poseCount poses.
    static std::array<float, 4> CellUv(std::size_t index, std::size_t poseCount);

    // The skin from the poses' pictures, each kCellPixels square, in pose
    // order; a missing picture leaves its cell clear.
    static ArtImage Compose(const std::vector<const ArtImage*>& poses);
};

}  // namespace LocalApplication
