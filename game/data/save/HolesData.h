#pragma once
// The hole-layout table asset "HolesData" of the game-data bundle, loaded on
// first use and kept. A layout id is an index into it.
#include <vector>

#include "game/data/master/HoleLayoutTable.h"
#include "game/data/save/HolePositions.h"

namespace LocalApplication {

class HolesData {
public:
    static constexpr const char* AssetName = "HolesData";
    static constexpr int TutorialMixHoleId = HoleLayoutTable::tutorialMixId;
    static constexpr int TutorialSoltAndPepperHoleId = HoleLayoutTable::tutorialSaltAndPepperId;

    static const HolesData& Instance();
    // Null for an id the table does not have.
    const HolePositions* operator[](int index) const;
    int Count() const { return static_cast<int>(layouts_.size()); }
    int size() const { return Count(); }
    // The first layout id whose single holes equal the layout's, -1 if none.
    int IndexOf(const HolePositions& layout) const;
    // The layout ids, ascending, of the layouts with exactly holeCount single holes.
    std::vector<int> GetIndices(int holeCount) const;

    auto begin() const { return layouts_.begin(); }
    auto end() const { return layouts_.end(); }

    // Reads the asset again on next use (after the asset source changed).
    static void Reload();

private:
    std::vector<HolePositions> layouts_;
};

}  // namespace LocalApplication
