/*
 * Creates free play slots: Chara stays null, so endTime is the end of the cool time.
 */
#include "game/data/save/PlayingData.h"

#include "game/data/save/PlayingDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<PlayingDataCore> PlayingData::Create(engine::DateTime endTime) {
    auto slot = std::make_shared<PlayingDataCore>();
    slot->EndTime = endTime;
    return slot;
}

}  // namespace LocalApplication::Save
