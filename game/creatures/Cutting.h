#pragma once
// The cutting mode: any touch on a creature cuts its blooms.
#include "game/creatures/CharaOperate.h"

namespace LocalApplication {

class Cutting : public CharaOperate {
public:
    static Cutting* Create(NormalChara* target, Action callback);
    std::shared_ptr<engine::Sprite> operateIcon() const override;

protected:
    using CharaOperate::CharaOperate;
};

}  // namespace LocalApplication
