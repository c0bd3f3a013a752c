#pragma once
// The reminder that flowers are about to wither. The game state marks it for
// recalculation whenever a creature's flowers change; the notification
// scheduler recomputes the marked reminders before it schedules them.
namespace LocalApplication {

class WitherNotification {
public:
    static WitherNotification& Instance();

    // Only marks the reminder's time as out of date.
    void ReserveCalc() { reserved_ = true; }
    bool IsReserved() const { return reserved_; }
    // The scheduler took the mark.
    void ClearReserve() { reserved_ = false; }

private:
    bool reserved_ = false;
};

}  // namespace LocalApplication
