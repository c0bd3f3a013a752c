#pragma once
// The stroking mode: a stroked or tapped idle creature reacts.
#include "game/creatures/CharaOperate.h"

namespace LocalApplication {

class Skinship : public CharaOperate {
public:
    static constexpr int TutorialFlag = 5;

    static Skinship* Create(NormalChara* target, Action callback);
    std::shared_ptr<engine::Sprite> operateIcon() const override;

protected:
    using CharaOperate::CharaOperate;
};

}  // namespace LocalApplication
