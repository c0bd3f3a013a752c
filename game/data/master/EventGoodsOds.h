/*
 * Fixes the goods answers that are the same for all event goods: floor placement, one creature,
 * used up, never a default. The row id is shifted by one offset for the goods id and by another
 * for the item id, while the sprite names use it unshifted. EventCharaOds::EnableChara matches the
 * rank, id and size against a creature group's conditions.
 */
#pragma once
// Event goods: consumable goods that event creature groups visit.
#include <cstdint>
#include <string>

#include "engine/device/TimeSpan.h"
#include "game/data/master/GoodsOdsBase.h"

namespace LocalApplication {

class EventGoodsOds : public GoodsOdsBase<EventGoodsOds> {
public:
    static constexpr int itemIdOffset = 200000;

    using OdsBase::GetData;

    int Rank() const { return rank; }
    // The stay of a visit; the table stores it as ticks.
    engine::TimeSpan Time() const { return engine::TimeSpan(ticks); }
    void SetTime(engine::TimeSpan time) { ticks = time.Ticks(); }

    int GoodsId() const override { return id + eventGoodsOffset; }
    // Row 3 becomes item 200003.
    int ItemId() const override { return id + itemIdOffset; }
    GoodsType Type() const override { return GoodsType::Default; }
    GoodsLocation Location() const override { return GoodsLocation::Floor; }
    int CharaNum() const override { return 1; }
    bool IsDefault() const override { return false; }
    bool IsConsumption() const override { return true; }
    std::string smallIconName() const override { return "event_goods_small_" + std::to_string(id); }
    std::string textureName() const override { return "event_goods_" + std::to_string(id); }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        // The shared goods columns come first; this order must match the table's column order.
        VisitGoodsColumns(self, v);
        v("rank", self.rank);
        v("ticks", self.ticks);
    }

private:
    int rank = 0;
    std::int64_t ticks = 0;
};

}  // namespace LocalApplication
