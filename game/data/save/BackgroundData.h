#pragma once
// The layout of one garden background: goods per goods place and the chosen
// garden parts. Stored as itself.
#include <memory>
#include <vector>

#include "game/data/save/IBackgroundData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

class BackgroundData final : public IBackgroundData {
public:
    using Union = IBackgroundData;
    static constexpr const char* RecordName = "BackgroundData";
    static constexpr int PartTypeCount = 3;  // fence, edge, space

    OrderedMap<int, int> Goods;  // goods place id -> goods id
    std::vector<int> Parts;      // part id per garden part type, 0 for not chosen

    static std::shared_ptr<BackgroundData> Create();

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "Goods", self.Goods);
        v(1, "Parts", self.Parts);
    }
};

}  // namespace LocalApplication::Save
