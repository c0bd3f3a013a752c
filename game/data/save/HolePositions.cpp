#include "game/data/save/HolePositions.h"

namespace LocalApplication {

std::vector<int> HolePositions::GetAllIndices() const {
    std::vector<int> indices;
    const int slots = count_ + static_cast<int>(multiHoles_.size());
    for (int i = 0; i < slots; ++i) indices.push_back(i);
    if (count_ >= 10) indices.push_back(-1);
    return indices;
}

int HolePositions::GetHoleSize(int index) const {
    if (index < 0) return 10;
    if (index < count_) return 1;
    const auto slot = static_cast<std::size_t>(index - count_);
    return slot < multiHoles_.size() ? static_cast<int>(multiHoles_[slot].size()) : 0;
}

std::vector<int> HolePositions::GetHoles(int index) const {
    std::vector<int> holes;
    if (index < 0) {
        for (int i = 0; i < count_; ++i) holes.push_back(i);
    } else if (index < count_) {
        holes.push_back(index);
    } else if (const auto slot = static_cast<std::size_t>(index - count_); slot < multiHoles_.size()) {
        holes = multiHoles_[slot];
    }
    return holes;
}

}  // namespace LocalApplication
