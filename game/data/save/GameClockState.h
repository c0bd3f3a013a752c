#pragma once
// The game clock's view of the saved game: its clock marks and whether the
// opening tutorial is over, read through this scene's game-state store.
#include "game/core/TimeUtil.h"

namespace LocalApplication {

class GameClockState final : public TimeUtil::GameState {
public:
    engine::DateTime GetLastSaveTime() override;
    void SetLastSaveTime(engine::DateTime time, bool doSave) override;
    engine::DateTime GetOnlineLimitTime() override;
    void SetLastOnlineTime(engine::DateTime time, bool doSave) override;
    bool IsFinishedTutorial() override;
};

}  // namespace LocalApplication
