/*
 * Two paths share the static list of kinds: a per-frame task recomputes the marked ones and lets
 * the backend show what is due, and the pause callback registers or cancels reminders. The list
 * holds plain pointers and owns nothing, so a kind must live as long as its entry.
 */
#include "game/core/NotificationManager.h"

#include <algorithm>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/device/DeviceClock.h"
#include "game/core/DesktopLocalNotification.h"

namespace LocalApplication {

std::vector<NotificationType*>& NotificationManager::notificationTypes() {
    static std::vector<NotificationType*> types;
    return types;
}

void NotificationManager::AddNotificationType(NotificationType* type) {
    auto& types = notificationTypes();
    if (type != nullptr && std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
}

void NotificationManager::Awake() {
    Persistent = true;
    Singleton<NotificationManager>::Awake();
}

void NotificationManager::Init() {
    notification_ = std::make_unique<DesktopLocalNotification>();
    notification_->Initialize();
    notification_->CancelAll();
    // The running loop reads notification_ anew each frame, so a repeated Init swaps the backend
    // without needing a second loop.
    if (!checking_) {
        checking_ = true;
        CheckAsync().Forget();
    }
}

engine::Task<void> NotificationManager::CheckAsync() {
    // The loop has no exit of its own; this token ends it when the manager is destroyed.
    const auto token = engine::GetCancellationTokenOnDestroy(this);
    while (true) {
        co_await engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
        for (NotificationType* type : notificationTypes()) {
            if (type->reserve()) type->CalcTime();
        }
        if (notification_) notification_->ShowDue();
    }
}

void NotificationManager::OnApplicationPause(bool paused) {
    // A pause may arrive before anyone called Init, and the lines below need a backend.
    if (!notification_) Init();
    if (!paused || !notification_->IsNotificationPermitted()) {
        notification_->CancelAll();
        return;
    }
    const engine::DateTime now = engine::DeviceClock::Now();
    for (NotificationType* type : notificationTypes()) {
        // A change of this very frame has not been worked out at its end yet.
        if (type->reserve()) type->CalcTime();
        // A disabled kind reports MinValue, so this comparison also filters it out.
        if (type->PushTime() > now) notification_->Register(*type);
    }
}

}  // namespace LocalApplication
