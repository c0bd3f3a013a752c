#pragma once
// A kind of reminder shown while the game is in the background: its texts,
// icons and colour, and the fire time it computes from the game state.
// The fire time is recomputed only at the end of a frame in which the game
// state marked it (ReserveCalc).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/device/DateTime.h"

namespace LocalApplication {

class NotificationType {
public:
    static constexpr const char* productName = "ぽめりん";

    virtual ~NotificationType() = default;

    virtual std::string japaneseTitle() const { return {}; }
    virtual std::string japaneseMessage() const = 0;
    virtual bool enabled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual std::string LargeIcon() const { return {}; }
    virtual bool EnableColor() const { return false; }
    virtual engine::Color Color() const { return engine::Color(1.0f, 1.0f, 1.0f, 1.0f); }
    // The fire time, or DateTime::MinValue() for no reminder.
    virtual engine::DateTime Calc() = 0;

    // In the current language; Arabic as plain letters, which the system
    // shapes itself.
    std::string Title() const;
    std::string Message() const;
    // MinValue unless the kind is enabled and the tutorial is finished.
    engine::DateTime PushTime() const;
    bool reserve() const { return reserve_; }
    void ReserveCalc() { reserve_ = true; }
    void CalcTime();

    static engine::DateTime GetMinDate(const engine::DateTime& a, const engine::DateTime& b);
    // The earliest of a non-empty list.
    static engine::DateTime GetMinDate(const std::vector<engine::DateTime>& dates);

    // Whether the player has finished the tutorial; the menu's game-state
    // helpers plug their answer in. No reminders until they do.
    static inline std::function<bool()> isFinishedTutorial;

protected:
    engine::DateTime pushTime;
    bool reserve_ = false;
};

}  // namespace LocalApplication
