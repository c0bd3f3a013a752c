#pragma once
// Copies pictures into the device's photo gallery, in the album named after
// the app, asking for the storage permission first. File names come from the
// game clock's local time ("250203_140509.png"); a name the album already
// holds gets "_2", "_3", ... before ".png", so no picture is ever replaced.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/device/DateTime.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class PhotoSaver {
public:
    static constexpr const char* kPermissionText = "写真を保存するために\n写真を保存する権限を\nアプリに許可してください";

    // What a copy asks of the device and the player. Empty members take the
    // game's own: PermissionManager for the storage permission, the Yes/No
    // dialog, the game clock's local time.
    struct Services {
        std::function<bool()> hasPermission;
        // The answer is whether the permission is held afterwards.
        std::function<engine::Task<bool>()> requestPermission;
        // Shows text with Yes and No, runs onYes for Yes, and ends once the
        // dialog is gone, however it went.
        std::function<engine::Task<void>(std::string text, std::function<void()> onYes)> askYesNo;
        std::function<void()> openSettings;
        std::function<engine::DateTime()> localNow;
    };
    static void SetServices(Services services);

    // True when the permission is held or was granted when asked.
    static engine::Task<bool> CheckPermissionAsync();
    // True when the picture reached the gallery. Without the permission the
    // player is asked to allow it in the settings and the answer is false,
    // whatever happens there: the gallery is not tried.
    static engine::Task<bool> SaveAsync(std::shared_ptr<engine::Texture2D> tex);
    // The PNG bytes into the gallery under the name of now; the gallery's
    // own success value.
    static engine::Task<bool> Save(std::vector<std::uint8_t> photoData);

    // "yyMMdd_HHmmss.png" of local, or the first free "yyMMdd_HHmmss_n.png"
    // of album; empty when a thousand are taken.
    static std::string FreeFileName(const std::string& album, engine::DateTime local);
};

}  // namespace LocalApplication
