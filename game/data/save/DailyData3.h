#pragma once
// The daily record of DailyData2 with the first wide food goods added.
#include "game/data/save/DailyData2.h"

namespace LocalApplication::Save::OldData {

class DailyData3 final : public DailyData2 {
public:
    static constexpr const char* RecordName = "DailyData3";

    bool SettedMarshmallow = false;

    std::shared_ptr<DailyData> Convert() const override;

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        DailyData2::VisitMembers(self, v);
        v(7, "SettedMarshmallow", self.SettedMarshmallow);
    }
};

}  // namespace LocalApplication::Save::OldData
