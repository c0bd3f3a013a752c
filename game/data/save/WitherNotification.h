#pragma once
// The reminder that a creature's flowers are about to wither: due at 09:00 on
// the third day after the earliest bloom-or-watering day of the flowers on the
// plots (or the bloom date of the earliest growing plant). The game state
// marks it for recalculation whenever a creature's flowers change; the
// notification service recomputes it at the end of that frame and hands it to
// the platform when the game goes to the background.
#include <string>

#include "engine/device/DateTime.h"
#include "game/core/NotificationType.h"

namespace LocalApplication {

class SaveDataManager;

class WitherNotification : public NotificationType {
public:
    static constexpr const char* smallIcon = "small_icon";
    static constexpr const char* largeIcon = "large_icon";
    static constexpr const char* message = "ぽめりんがお庭で待っています";
    static constexpr int reminderHour = 9;
    static constexpr int daysToWither = 3;

    static WitherNotification& Instance();

    std::string japaneseMessage() const override { return message; }
    // The player's notification option.
    bool enabled() const override;
    std::string SmallIcon() const override { return smallIcon; }
    std::string LargeIcon() const override { return largeIcon; }
    bool EnableColor() const override { return true; }
    engine::Color Color() const override;
    // A local wall-clock time, as the service compares it; MinValue when no
    // flower stands on a plot.
    engine::DateTime Calc() override;
    // The same over one game state.
    static engine::DateTime Calc(SaveDataManager& save);

    bool IsReserved() const { return reserve(); }
    // The scheduler took the mark.
    void ClearReserve() { reserve_ = false; }

private:
    // The first reading waits for the first end of frame, when the save can
    // be read; the service recomputes marked kinds there.
    WitherNotification() { ReserveCalc(); }
};

}  // namespace LocalApplication
