#pragma once
// The hole-layout table asset "HolesData" of the game-data bundle, loaded on
// first use and kept. A layout id is an index into it.
#include <vector>

#include "game/data/save/HolePositions.h"

namespace LocalApplication {

class HolesData {
public:
    static constexpr const char* AssetName = "HolesData";

    static const HolesData& Instance();
    // Null for an id the table does not have.
    const HolePositions* operator[](int index) const;
    int size() const { return static_cast<int>(layouts_.size()); }

    // Reads the asset again on next use (after the asset source changed).
    static void Reload();

private:
    std::vector<HolePositions> layouts_;
};

}  // namespace LocalApplication
