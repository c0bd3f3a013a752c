// The notification schedule is a file in the data folder: any bytes must
// load as a schedule (rows of another shape dropped, a damaged file set
// aside), and what loaded must survive its own save.
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "engine/device/DateTime.h"
#include "engine/device/DesktopNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::DesktopNotifications;
    fuzz::ClearScratchFolder();
    const auto file = fuzz::WriteScratchFile(DesktopNotifications::FileName, std::span<const std::uint8_t>(data, size));
    DesktopNotifications schedule(file);
    schedule.SetPresenter([](const engine::LocalNotification&) {});

    engine::LocalNotification extra{"fuzz", "title", "text", "icon", "", std::nullopt,
                                    engine::DateTime(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)};
    schedule.Schedule(extra);
    const DesktopNotifications reread(file);
    const auto& before = schedule.Pending();
    const auto& after = reread.Pending();
    if (after.size() != before.size()) fuzz::Fail("a saved schedule reads back with another number of rows");
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i].fireTime != before[i].fireTime || after[i].color != before[i].color)
            fuzz::Fail("a saved notification reads back with another time or colour");
    }
    const auto count = static_cast<int>(before.size());
    if (schedule.ShowDue(engine::DateTime::MaxValue()) != count || !schedule.Pending().empty())
        fuzz::Fail("not every notification came due at the end of time");
    return 0;
}
