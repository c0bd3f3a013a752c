#pragma once
// Local notifications on the desktop: the schedule lives in the private
// files folder and due reminders are shown by the desktop (notify-send) or
// logged. The channel "POMELIN" is on unless the settings file says
// "notificationChannel.POMELIN": false.
#include <memory>

#include "engine/device/DesktopNotifications.h"
#include "game/core/ILocalNotification.h"

namespace LocalApplication {

class DesktopLocalNotification : public ILocalNotification {
public:
    static constexpr const char* ChannelId = "POMELIN";
    static constexpr const char* ChannelSetting = "notificationChannel.POMELIN";

    void Initialize() override;
    bool IsNotificationPermitted() override;
    void Register(const NotificationType& notification) override;
    void CancelAll() override;
    void ShowDue() override;

    // Null before Initialize.
    engine::DesktopNotifications* schedule() const { return schedule_.get(); }

private:
    std::unique_ptr<engine::DesktopNotifications> schedule_;
};

}  // namespace LocalApplication
