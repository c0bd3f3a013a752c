#pragma once
// Reminders while the game is in the background: each kind's fire time is
// recomputed at the end of a frame in which the game state marked it; on
// pause every kind whose time lies ahead is handed to the platform, on
// resume all are cancelled. Persistent for the whole run.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "game/core/ILocalNotification.h"
#include "game/core/NotificationType.h"
#include "game/core/Singleton.h"

namespace LocalApplication {

class NotificationManager : public Singleton<NotificationManager> {
public:
    // A fresh backend, initialized, with every pending notification
    // cancelled; starts the end-of-frame check once per manager.
    void Init();
    ILocalNotification* notification() const { return notification_.get(); }

    // The reminder kinds, in order. The game has one, the wither reminder,
    // which its owner adds at start.
    static std::vector<NotificationType*>& notificationTypes();
    static void AddNotificationType(NotificationType* type);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Task<void> CheckAsync();

    std::unique_ptr<ILocalNotification> notification_;
    bool checking_ = false;
};

}  // namespace LocalApplication
