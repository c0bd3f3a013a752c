// Moving every stored waiting time when the clock is found to run behind.
#include "game/data/save/FlowerData.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/PersonalData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/WitherNotification.h"

namespace LocalApplication {

using engine::DateTime;
using engine::TimeSpan;

namespace {

// Earlier by time, stopping at the start of the calendar.
DateTime Earlier(DateTime value, TimeSpan time) {
    // Compares the distance to the calendar's start before subtracting, so the result cannot fall
    // below it: a value 50 ticks after the start, moved by 80, gives the start itself. The kind is
    // kept.
    if (value.Ticks() - DateTime::MinTicks <= time.Ticks()) return DateTime(DateTime::MinTicks, value.Kind());
    // Reached by a negative time, which moves the value later.
    if (value.Ticks() - time.Ticks() > DateTime::MaxTicks) return DateTime(DateTime::MaxTicks, value.Kind());
    return DateTime(value.Ticks() - time.Ticks(), value.Kind());
}

}  // namespace

// Stored times move back by time, so a wait with 5 hours left has 3 left after a shift of 2 hours.
void SaveDataManager::AdvanceTime(TimeSpan time, bool doSave) {
    auto data = Data();
    for (const int id : data->FieldData.Keys()) {
        const auto& field = *data->FieldData.Find(id);
        // A field time too close to the calendar's start is left unchanged, not cut to the start
        // as Earlier would do; one at MinValue thus stays there.
        if (field && (field->Time - DateTime::MinValue()) > time) field->Time = field->Time - time;
    }
    const int days = time.Days();
    for (const auto& key : data->CharaData.Keys()) {
        const auto own = GetCharaData<Save::PersonalData>(key);
        if (!own) continue;
        // The map is rebuilt so that each hole holds the object its check handed out, the one
        // whose times were moved.
        FlowerMap flowers;
        for (const auto& [hole, record] : own->Flowers) {
            std::shared_ptr<Save::GrowthData> growth;
            std::shared_ptr<Save::FlowerData> flower;
            if (Save::GrowthData::IsGrowthData(record, growth)) {
                growth->FinishTime = Earlier(growth->FinishTime, time);
                flowers.Add(hole, growth);
            } else if (Save::FlowerData::IsFlowerData(record, flower)) {
                if (days > 0) {
                    // Day stamps move by whole days and stay above zero: with days at 3, a stamp
                    // of 10 becomes 7, while 3 stays 3.
                    if (flower->CreatedDate > days) flower->CreatedDate -= days;
                    if (flower->WateredDate > days) flower->WateredDate -= days;
                }
                flowers.Add(hole, flower);
            } else {
                flowers.Add(hole, record);
            }
        }
        own->Flowers = std::move(flowers);
        WitherNotification::Instance().ReserveCalc();
    }
    for (auto& [place, slots] : data->PlayingData)
        for (const auto& slot : slots)
            if (slot) slot->EndTime = Earlier(slot->EndTime, time);
    data->LastLotteryGoodsTime = Earlier(data->LastLotteryGoodsTime, time);
    ApplySave(doSave);
}

}  // namespace LocalApplication
