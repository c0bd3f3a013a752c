#pragma once
// One play slot of placed goods: the creature playing there until EndTime,
// or, while free, the end of the slot's cool time.
#include <memory>

#include "engine/device/DateTime.h"
#include "engine/device/TimeSpan.h"
#include "game/data/save/CharaHash.h"
#include "game/data/save/IPlayingData.h"

namespace LocalApplication::Save {

class PlayingDataCore;

class PlayingData : public IPlayingData {
public:
    using Union = IPlayingData;
    // A slot that does not read stays an empty place, so slot numbers hold.
    static constexpr bool KeepNullInLists = true;

    std::shared_ptr<CharaHash> Chara;
    engine::DateTime EndTime;

    static std::shared_ptr<PlayingDataCore> Create(engine::DateTime endTime);

    void SetChara(std::shared_ptr<CharaHash> chara, engine::DateTime endTime) {
        Chara = std::move(chara);
        EndTime = endTime;
    }
    void SetCoolTime(engine::DateTime endTime) {
        Chara = nullptr;
        EndTime = endTime;
    }
    void AdvanceTime(engine::TimeSpan time) { EndTime = EndTime - time; }

protected:
    PlayingData() = default;
};

}  // namespace LocalApplication::Save
