#include "game/core/startup/PermissionManager.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Ref.h"
#include "engine/device/Log.h"
#include "game/core/scenes/PauseLoader.h"

namespace LocalApplication {
namespace {

// Gives the loader its enabled state back however the request ends; a
// loader destroyed meanwhile is left alone.
struct RestoreLoader {
    engine::Ref<PauseLoader> loader;
    bool enabled = false;
    ~RestoreLoader() {
        if (loader && !loader->IsBeingDestroyed()) loader->SetEnabled(enabled);
    }
};

}  // namespace

PermissionManager::PermissionManager(PermissionType type) {
    if (type == PermissionType::ExternalStorageWrite) permissionName_ = kExternalStorageWrite;
}

bool PermissionManager::IsGranted(const std::string& permissionName) {
    (void)permissionName;  // the desktop grants them all
    return true;
}

bool PermissionManager::HasPermission() const { return IsGranted(permissionName_); }

engine::Task<bool> PermissionManager::RequestPermissionAsync() { return Request(permissionName_); }

engine::Task<bool> PermissionManager::Request(std::string permissionName) {
    PauseLoader* existing = PauseLoader::Existing();
    const RestoreLoader restore{existing, existing != nullptr && existing->enabled()};
    if (existing != nullptr) existing->SetEnabled(false);
    engine::Log::Info("PermissionManager: ", permissionName.empty() ? "(none)" : permissionName,
                      " is granted on the desktop; no dialog");
    co_await engine::NextFrame();
    // Only a trip to the background is waited out; in front, the request
    // ends after its two frames.
    if (PauseLoader::IsPausing()) co_await engine::WaitWhile([] { return PauseLoader::IsPausing(); });
    co_await engine::NextFrame();
    co_return IsGranted(permissionName);
}

void PermissionManager::OpenApplicationSettings() {
    engine::Log::Info("PermissionManager: the desktop has no settings screen for the app; nothing opened");
}

}  // namespace LocalApplication
