#pragma once
// A day of the daily login card; the row id is the day.
#include "game/data/master/ILoginBonusOds.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class LoginBonusOds : public OdsBase<LoginBonusOds>, public ILoginBonusOds {
public:
    int Day() const override { return id; }
    const RewardData& Reward() const override { return reward; }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("reward", self.reward);
    }

private:
    RewardData reward;
};

}  // namespace LocalApplication
