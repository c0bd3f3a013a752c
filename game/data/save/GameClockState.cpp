/*
 * Passes each clock query and change on to the SaveDataManager and keeps no state of its own. The
 * instance is fetched on every call, so it has to be available whenever the clock asks.
 */
#include "game/data/save/GameClockState.h"

#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

engine::DateTime GameClockState::GetLastSaveTime() { return SaveDataManager::Instance()->GetLastSaveTime(); }

// The manager receives doSave unchanged; nothing is saved at this level.
void GameClockState::SetLastSaveTime(engine::DateTime time, bool doSave) {
    SaveDataManager::Instance()->SetLastSaveTime(time, doSave);
}

engine::DateTime GameClockState::GetOnlineLimitTime() { return SaveDataManager::Instance()->GetOnlineLimitTime(); }

void GameClockState::SetLastOnlineTime(engine::DateTime time, bool doSave) {
    SaveDataManager::Instance()->SetLastOnlineTime(time, doSave);
}

bool GameClockState::IsFinishedTutorial() { return SaveDataManager::Instance()->IsFinishedTutorial(); }

}  // namespace LocalApplication
