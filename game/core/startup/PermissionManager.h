#pragma once
// Asks the player for a runtime permission (writing to shared storage, for
// saving photos) and opens the app's settings screen. The system's dialog
// sends the app to the background on a phone, so a request holds back the
// resume reload (PauseLoader) until the app is in front again.
//
// The desktop grants every permission and shows no dialog; a request still
// waits its frames (and for a trip to the background, should one happen),
// and gives PauseLoader back the enabled state it had, making none where
// none exists. The app's settings screen does not exist there.
#include <string>

#include "engine/async/IDisposable.h"
#include "engine/async/Task.h"
#include "game/core/startup/PermissionType.h"

namespace LocalApplication {

class PermissionManager : public engine::IDisposable {
public:
    static constexpr const char* kExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

    explicit PermissionManager(PermissionType type);

    // The platform's name of the permission; empty for a type it does not
    // know.
    const std::string& permissionName() const { return permissionName_; }
    bool HasPermission() const;
    // The answer is HasPermission afterwards. The flow keeps nothing of this
    // object, so the manager may go before the answer comes.
    engine::Task<bool> RequestPermissionAsync();
    // Nothing to release: a caller scopes one request with it.
    void Dispose() override {}

    static void OpenApplicationSettings();

private:
    static bool IsGranted(const std::string& permissionName);
    static engine::Task<bool> Request(std::string permissionName);

    std::string permissionName_;
};

}  // namespace LocalApplication
