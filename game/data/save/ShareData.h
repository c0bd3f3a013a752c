#pragma once
// A gift record: the creature given, its wrapping and when it was sent. The
// gift behaviour lives with the sharing code; this is its stored part.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/device/DateTime.h"
#include "game/data/save/IShareData.h"
#include "game/data/save/PresentData.h"

namespace LocalApplication::Save {

class ShareData : public IShareData {
public:
    using Union = IShareData;

    std::uint8_t Version = 0;
    std::shared_ptr<PresentData> Chara;
    std::vector<int> Wrapping;
    engine::DateTime ShareTime;  // UTC
    bool IsReverse = false;

    // The last moment the gift can be received.
    virtual engine::DateTime LimitTime() const = 0;

protected:
    ShareData() = default;
};

}  // namespace LocalApplication::Save
