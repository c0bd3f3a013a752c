#pragma once
// The bloomed flower before growth types: only whether it had grown.
#include "game/data/master/StemLength.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/IFlowerData.h"
#include "game/data/save/IOldData.h"

namespace LocalApplication::Save::OldData {

class FlowerData0 final : public IFlowerData, public IOldData<FlowerData> {
public:
    static constexpr const char* RecordName = "FlowerData0";

    int FlowerIdCore = 0;
    StemLength Length{};
    bool GrowthedCore = false;
    int CreatedDate = 0;
    int WateredDate = 0;

    // Grown flowers become FromFlower, the others Planted.
    std::shared_ptr<FlowerData> Convert() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "FlowerIdCore", self.FlowerIdCore);
        v(1, "Length", self.Length);
        v(2, "GrowthedCore", self.GrowthedCore);
        v(3, "CreatedDate", self.CreatedDate);
        v(4, "WateredDate", self.WateredDate);
    }
};

}  // namespace LocalApplication::Save::OldData
