/*
 * Translates game notifications into engine ones and passes them to a schedule backed by a file.
 * Register creates the schedule if needed, while CancelAll and ShowDue do nothing until it exists.
 */
#include "game/core/DesktopLocalNotification.h"

#include "engine/core/Color32.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Paths.h"
#include "game/core/GameSettings.h"
#include "game/core/NotificationType.h"

namespace LocalApplication {

void DesktopLocalNotification::Initialize() {
    schedule_ = std::make_unique<engine::DesktopNotifications>(engine::Paths::PrivateFilesPath() /
                                                               engine::DesktopNotifications::FileName);
}

bool DesktopLocalNotification::IsNotificationPermitted() { return GameSettings::GetBool(ChannelSetting, true); }

void DesktopLocalNotification::Register(const NotificationType& notification) {
    if (!schedule_) Initialize();
    engine::LocalNotification n;
    n.channel = ChannelId;
    n.title = notification.Title();
    n.text = notification.Message();
    n.smallIcon = notification.SmallIcon();
    n.largeIcon = notification.LargeIcon();
    // Without the flag, the colour keeps the default of the engine's notification.
    if (notification.EnableColor()) n.color = engine::Color32(notification.Color());
    // Converted to UTC because ShowDue passes the schedule the current time in UTC.
    n.fireTime = notification.PushTime().ToUniversalTime();
    schedule_->Schedule(std::move(n));
}

void DesktopLocalNotification::CancelAll() {
    if (schedule_) schedule_->CancelAll();
}

void DesktopLocalNotification::ShowDue() {
    // The clock is read only when something is pending.
    if (schedule_ && !schedule_->Pending().empty()) schedule_->ShowDue(engine::DeviceClock::UtcNow());
}

}  // namespace LocalApplication
