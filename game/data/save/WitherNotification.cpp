/*
 * Works out when the player should be reminded to water, from the flower records of one save. The
 * instance version of Calc looks up the current save and hands it to the static one, which reduces
 * the creatures' flowers to a single earliest day and adds a fixed wait of three days and nine
 * hours. DateTime::MinValue is the answer whenever there is no save, no usable day or no room left
 * in the date range.
 */
#include "game/data/save/WitherNotification.h"

#include <algorithm>
#include <vector>

#include "engine/device/TimeSpan.h"
#include "game/core/Settings.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

WitherNotification& WitherNotification::Instance() {
    static WitherNotification instance;
    return instance;
}

bool WitherNotification::enabled() const { return Settings::Flags()[Settings::enabledWitherNotification]; }

engine::Color WitherNotification::Color() const {
    return engine::Color(255 / 255.0f, 51 / 255.0f, 153 / 255.0f, 1.0f);
}

engine::DateTime WitherNotification::Calc() {
    SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr ? Calc(*save) : engine::DateTime::MinValue();
}

engine::DateTime WitherNotification::Calc(SaveDataManager& save) {
    // MaxValue doubles as the start of the search for a minimum and as the mark that no flower
    // gave a day.
    const engine::DateTime none = engine::DateTime::MaxValue();
    engine::DateTime earliest = none;
    // Every plot, lost places included, and the favourite space, whose
    // creature's flowers wither like any other's; not the rooms.
    std::vector<SaveDataManager::CharaHashPtr> charas = save.GetFieldCharaList(true);
    if (auto favorite = save.GetFieldChara(SaveDataManager::FavoriteFieldId)) charas.push_back(std::move(favorite));
    for (const auto& chara : charas) {
        // A copy: reading the records must not hold on to the live map.
        const SaveDataManager::FlowerMap flowers = save.GetCharaFlowers(chara);
        for (const auto& entry : flowers) {
            std::shared_ptr<Save::FlowerData> bloomed;
            std::shared_ptr<Save::GrowthData> growing;
            engine::DateTime candidate;
            if (Save::FlowerData::IsFlowerData(entry.second, bloomed)) {
                // A later watering restarts the wait: bloomed on day 100 and watered on day 102
                // counts as day 102.
                const int day = std::max(bloomed->CreatedDate, bloomed->WateredDate);
                // Days outside DateTime's range are skipped, so the multiplication below stays
                // within valid ticks.
                if (day < 0 || day > engine::DateTime::MaxTicks / engine::TimeSpan::TicksPerDay) continue;
                candidate = engine::DateTime(day * engine::TimeSpan::TicksPerDay, engine::DateTimeKind::Local);
            } else if (Save::GrowthData::IsGrowthData(entry.second, growing)) {
                // The finish time is the game clock's UTC; the day is the
                // player's.
                candidate = growing->FinishTime.ToLocalTime().Date();
            } else {
                continue;
            }
            earliest = GetMinDate(earliest, candidate);
        }
    }
    if (earliest == none) return engine::DateTime::MinValue();
    // A day of 100 comes out as day 103 at 09:00.
    const engine::TimeSpan wait = engine::TimeSpan::FromDays(daysToWither) + engine::TimeSpan::FromHours(reminderHour);
    // Compared by subtraction, because adding the wait first could pass MaxTicks.
    if (earliest.Ticks() > engine::DateTime::MaxTicks - wait.Ticks()) return engine::DateTime::MinValue();
    return earliest + wait;
}

}  // namespace LocalApplication
