#pragma once
// The flower of one hole on a creature: growth stage from the remaining time,
// withering from the day numbers of blooming and watering, watering once per
// game day (with the sprinkler's speed-up), the ampoule and cutting. The save
// holds the truth; this keeps a copy and writes every change back by key, so
// nothing here points into the record tree. Concrete flowers (on a creature,
// in the care screens) show the stages.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/device/DateTime.h"
#include "engine/device/TimeSpan.h"
#include "game/creatures/flowers/FlowerState.h"
#include "game/data/master/FlowerColor.h"
#include "game/data/master/StemLength.h"
#include "game/data/save/CharaHash.h"
#include "game/data/save/IFlowerData.h"

namespace LocalApplication {

class FlowerKindOds;
class FlowerVariationOds;
class ItemOds;

class FlowerBase : public engine::Behaviour {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;

    const FlowerVariationOds* variationData = nullptr;
    StemLength stemLength = StemLength::Short;
    int holeId = 0;
    int wateredDate = 0;  // game day number of the last watering
    int createdDate = 0;  // game day of blooming; calendar day of loading while growing
    engine::TimeSpan growthTime;
    engine::DateTime finishTime;  // UTC
    int displayId = -1;

    // The creature the flower belongs to.
    virtual CharaHashPtr charaHash() const = 0;
    // Sets the object up for its current data: at start, and when a load
    // clears the flower.
    virtual void Init() = 0;
    // Bloom handling, awaited each time the stage becomes Flower.
    virtual engine::Task<void> CheckFlowerData() = 0;
    // Shows a stage.
    virtual void Change(FlowerState state) = 0;

    void SetData(int hole, const std::shared_ptr<IFlowerData>& record);
    void SetData(const std::shared_ptr<IFlowerData>& record);
    void SetTime(engine::DateTime finish, engine::TimeSpan growth);

    // Once per game day; the sprinkler (a watering-tool row, or null) takes
    // its percentage of the full growth time off a growing plant.
    void Watering(const ItemOds* sprinkler);
    // True when the ampoule took effect; the caller consumes the item.
    bool GiveAmpoule(const ItemOds& ampoule);
    // Harvests a bloom into the inventory; only the save changes.
    bool Cut();

    // Remaining time, against the plain game clock.
    engine::TimeSpan time() const;
    FlowerState growthState() const;
    FlowerState flowerState() const;
    bool IsWithered() const;
    bool IsGrowthing() const;
    bool IsWatered() const;
    const FlowerKindOds* kindData() const;
    FlowerColor color() const;
    bool IsMyHedgehog() const;

    // The day rules, shared with the reminder and the tests.
    // Whole days since 0001-01-01 of a local time; a new one at midnight.
    static int CalendarDay(engine::DateTime local);
    // The same with days starting at 05:00.
    static int GameDay(engine::DateTime local);
    // A bloom withers once the later of its days plus 2 lies before today.
    static bool IsWitheredOn(int createdDate, int wateredDate, int calendarToday);
    // Growth stage of a plant with that much left of its growth time.
    static FlowerState StateFor(bool hasVariation, engine::TimeSpan remaining, engine::TimeSpan growth);
    // The sprinkler's saving: growthTime × percent / 100, to the millisecond.
    static engine::TimeSpan SprinklerSaving(engine::TimeSpan growth, int percent);

protected:
    void Start() override;

private:
    engine::Task<void> WatchStateAsync();
};

}  // namespace LocalApplication
