#pragma once
// Ordinary goods: the creatures of its place's play slots sit on it, each
// at a seat marked by the layer figure, and the goods shows the variant of
// the animation they play.
#include <map>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/garden/goods/GoodsBase.h"

namespace LocalApplication {

class Goods : public GoodsBase {
public:
    static constexpr const char* kCharaPrefix = "グッズ_";

    // Seats the play slots' creatures.
    void Init() override;

protected:
    engine::Task<void> SeatCharasAsync();
};

}  // namespace LocalApplication
