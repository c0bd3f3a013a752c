#pragma once
// The platform side of local notifications.
namespace LocalApplication {

class NotificationType;

class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;
    virtual void Initialize() = 0;
    // The player allows notifications on the game's channel.
    virtual bool IsNotificationPermitted() = 0;
    virtual void Register(const NotificationType& notification) = 0;
    virtual void CancelAll() = 0;
    // Shows what has come due, on platforms where the game does that itself
    // (the desktop); called every frame.
    virtual void ShowDue() {}
};

}  // namespace LocalApplication
