#include "tools/bundles/CreatureSkin.h"

namespace LocalApplication {

std::array<float, 4> CreatureSkin::CellUv(std::size_t index, std::size_t poseCount) {
    const float rows = static_cast<float>(std::max(1, Rows(poseCount)));
    const float column = static_cast<float>(index % kColumns);
    const float row = static_cast<float>(index / kColumns);
    return {column / kColumns, 1.0f - (row + 1.0f) / rows, (column + 1.0f) / kColumns, 1.0f - row / rows};
}

ArtImage CreatureSkin::Compose(const std::vector<const ArtImage*>& poses) {
    ArtImage skin(Width(), Height(poses.size()));
    for (std::size_t i = 0; i < poses.size(); ++i) {
        if (!poses[i]) continue;
        const int x = static_cast<int>(i % kColumns) * kCellPixels;
        const int y = static_cast<int>(i / kColumns) * kCellPixels;
        skin.Blit(poses[i]->FittedInto(kCellPixels, kCellPixels), x, y);
    }
    return skin;
}

}  // namespace LocalApplication
