/*
 * Splits the hole id range to answer questions about one layout: negative ids mean the whole back,
 * ids below Count() a single hole, and higher ids a group found by subtracting Count(). The tests
 * run in that order, so no negative number reaches a cast to std::size_t.
 */
#include "game/data/save/HolePositions.h"

namespace LocalApplication {

engine::Vector2 HolePositions::operator[](int holeId) const {
    if (holeId < 0) return engine::Vector2::zero();
    if (holeId < Count()) return poses_[static_cast<std::size_t>(holeId)];
    // With 6 single holes, id 8 becomes group 2.
    const auto group = static_cast<std::size_t>(holeId - Count());
    return group < multis_.size() ? multis_[group].center : engine::Vector2::zero();
}

std::vector<int> HolePositions::GetHoles(int holeId) const {
    std::vector<int> holes;
    if (holeId < 0) {
        for (int i = 0; i < Count(); ++i) holes.push_back(i);
    } else if (holeId < Count()) {
        holes.push_back(holeId);
    } else if (const auto group = static_cast<std::size_t>(holeId - Count()); group < multis_.size()) {
        // A copy of the group's list, so the caller can change it without touching the layout.
        holes = multis_[group].holes;
    }
    return holes;
}

int HolePositions::GetHoleSize(int holeId) const {
    if (holeId < 0) return WholeBackSize;
    if (holeId < Count()) return 1;
    const auto group = static_cast<std::size_t>(holeId - Count());
    return group < multis_.size() ? multis_[group].Count() : 0;
}

std::vector<int> HolePositions::GetIndices(int holeCount) const {
    // A big tree may stand on any back, whatever its layout.
    if (holeCount >= WholeBackSize) return {WholeBack};
    std::vector<int> indices;
    if (holeCount == 1) {
        for (int i = 0; i < Count(); ++i) indices.push_back(i);
        return indices;
    }
    // With 6 single holes and groups of 2, 3 and 2 holes, a holeCount of 2 gives ids 6 and 8.
    for (std::size_t k = 0; k < multis_.size(); ++k) {
        if (multis_[k].Count() == holeCount) indices.push_back(Count() + static_cast<int>(k));
    }
    return indices;
}

std::vector<int> HolePositions::GetAllIndices() const {
    std::vector<int> indices;
    const int slots = Count() + static_cast<int>(multis_.size());
    for (int i = 0; i < slots; ++i) indices.push_back(i);
    // Unlike GetIndices, this asks for at least 10 single holes before it offers the whole back.
    if (Count() >= WholeBackSize) indices.push_back(WholeBack);
    return indices;
}

bool HolePositions::operator==(const HolePositions& other) const {
    if (poses_.size() != other.poses_.size()) return false;
    for (std::size_t i = 0; i < poses_.size(); ++i) {
        // Exact, unlike Vector2's own tolerant comparison: a layout is named by its values.
        if (poses_[i].x != other.poses_[i].x || poses_[i].y != other.poses_[i].y) return false;
    }
    return true;
}

}  // namespace LocalApplication
