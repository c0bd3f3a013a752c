#pragma once
// The creature kinds an arrangement may dress: in table order, the ordinary
// kinds (not the special ones) that have visited at least once and that the
// theme allows. With none, the player's own re-colourable creature alone,
// so the choice is never empty.
#include <functional>
#include <span>
#include <vector>

namespace LocalApplication {

class ArrangementThemeOds;
class HedgehogOds;

class ArrangementCandidates {
public:
    using ComeCount = std::function<int(int kindId)>;

    static std::vector<int> Kinds(std::span<const HedgehogOds* const> kinds, const ArrangementThemeOds* theme,
                                  const ComeCount& comeCount);
    // From the creature table and the save's visit counts.
    static std::vector<int> Kinds(const ArrangementThemeOds* theme);
};

}  // namespace LocalApplication
