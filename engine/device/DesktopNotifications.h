#pragma once
// The desktop's stand-in for the phone's notification centre: a schedule
// kept in one file (replaced atomically by AtomicFile), and the showing of what has come
// due, as a freedesktop notification through notify-send when that program
// is on PATH, else as a line in the log. Main thread only.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/LocalNotification.h"

namespace engine {

class DesktopNotifications {
public:
    using Presenter = std::function<void(const LocalNotification&)>;
    static constexpr const char* FileName = "notifications.json";
    // A bigger schedule was not written by us; it reads as damaged.
    static constexpr std::size_t MaxFileBytes = 4u * 1024 * 1024;

    // Reads the schedule file; a missing one is an empty schedule, and a
    // damaged or unreadable one is kept aside (DamagedFile) and the schedule
    // starts empty.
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
    void Save();
    void SetAside(const std::string& reason);

    std::filesystem::path file_;
    std::string unmovedReason_;  // why the file must be kept, while it could not be moved
    std::vector<LocalNotification> pending_;
    Presenter presenter_;
};

}  // namespace engine
