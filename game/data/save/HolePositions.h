#pragma once
// One hole layout of a creature's back: its single holes and the groups of
// holes that one bigger flower fills. Hole ids are 0 .. Count - 1 for the
// single holes, Count + k for group k, and -1 for the whole back.
#include <vector>

#include "engine/core/Vector2.h"

namespace LocalApplication {

class HolePositions {
public:
    // Neighbouring single holes taken by one flower of 2 to 4 holes.
    struct Multi {
        std::vector<int> holes;
        engine::Vector2 center;

        const std::vector<int>& Holes() const { return holes; }
        engine::Vector2 Center() const { return center; }
        int Count() const { return static_cast<int>(holes.size()); }
    };

    // The size of a big tree, which takes the whole back.
    static constexpr int WholeBackSize = 10;
    static constexpr int WholeBack = -1;

    HolePositions() = default;
    HolePositions(std::vector<engine::Vector2> poses, std::vector<Multi> multis)
        : poses_(std::move(poses)), multis_(std::move(multis)) {}

    // Where a flower at that hole id stands; (0, 0) for the whole back and
    // for ids the layout does not have.
    engine::Vector2 operator[](int holeId) const;
    int Count() const { return static_cast<int>(poses_.size()); }
    const std::vector<engine::Vector2>& Poses() const { return poses_; }
    const std::vector<Multi>& Multis() const { return multis_; }

    // Whether a stored hole id names a place of this layout (-1 .. n+m-1);
    // records at other ids (a forged gift) are ignored and kept.
    bool Has(int holeId) const {
        return holeId >= WholeBack && holeId < Count() + static_cast<int>(multis_.size());
    }
    // The single holes a flower at that hole id covers; empty for an id the
    // layout does not have.
    std::vector<int> GetHoles(int holeId) const;
    // 1, the group's hole count, or 10 for any negative id; 0 for an unknown group.
    int GetHoleSize(int holeId) const;
    // The hole ids at which a flower of holeCount holes can stand.
    std::vector<int> GetIndices(int holeCount) const;
    // Single holes, then groups, then the whole back for layouts of 10 or more holes.
    std::vector<int> GetAllIndices() const;

    // Layouts are the same when their single holes match exactly; groups are not compared.
    bool operator==(const HolePositions& other) const;

private:
    std::vector<engine::Vector2> poses_;
    std::vector<Multi> multis_;
};

}  // namespace LocalApplication
