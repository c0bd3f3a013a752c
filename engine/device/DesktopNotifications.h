#pragma once
// The desktop's stand-in for the phone's notification centre: a schedule
// kept in one file (replaced atomically), and the showing of what has come
// due, as a freedesktop notification through notify-send when that program
// is on PATH, else as a line in the log. Main thread only.
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/device/LocalNotification.h"

namespace engine {

class DesktopNotifications {
public:
    using Presenter = std::function<void(const LocalNotification&)>;
    static constexpr const char* FileName = "notifications.json";

    // Reads the schedule file; a missing or damaged one is an empty schedule.
    explicit DesktopNotifications(std::filesystem::path scheduleFile);

    void Schedule(LocalNotification notification);
    void CancelAll();
    const std::vector<LocalNotification>& Pending() const { return pending_; }
    // Shows and removes every notification whose time has come; returns how
    // many were shown.
    int ShowDue(const DateTime& utcNow);

    // Replaces how a due notification is shown (tests); null restores the
    // desktop's way.
    void SetPresenter(Presenter presenter);
    static void ShowOnDesktop(const LocalNotification& notification);

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::vector<LocalNotification> pending_;
    Presenter presenter_;
};

}  // namespace engine
