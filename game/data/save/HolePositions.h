#pragma once
// One hole layout of a creature's back: its single holes and the slots that
// cover several holes at once. Slot keys are 0 .. Count - 1 for the single
// holes, Count + i for multi-hole slot i, and -1 for the whole back (layouts
// of 10 or more holes).
#include <vector>

namespace LocalApplication {

class HolePositions {
public:
    HolePositions() = default;
    HolePositions(int count, std::vector<std::vector<int>> multiHoles)
        : count_(count), multiHoles_(std::move(multiHoles)) {}

    int Count() const { return count_; }
    std::vector<int> GetAllIndices() const;
    int GetHoleSize(int index) const;
    // The single holes a record at that slot key covers.
    std::vector<int> GetHoles(int index) const;

private:
    int count_ = 0;
    std::vector<std::vector<int>> multiHoles_;
};

}  // namespace LocalApplication
