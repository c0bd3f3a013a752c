/*
 * Takes a texture through permission, PNG encoding and naming to the device gallery, as a chain of
 * tasks. SaveAsync settles the permission first and then hands the bytes to Save, which can also
 * be called alone and then asks for nothing. The helpers look in one shared Services value on each
 * call and fall back to the game's own when the member is empty, so SetServices takes effect from
 * the next call on.
 */
#include "game/photo/gallery/PhotoSaver.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/ObjectWaits.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Gallery.h"
#include "game/core/TimeUtil.h"
#include "game/core/startup/PermissionManager.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

constexpr int kMaxSuffix = 1000;

PhotoSaver::Services& Current() {
    static PhotoSaver::Services services;
    return services;
}

bool HasPermission() {
    if (Current().hasPermission) return Current().hasPermission();
    return PermissionManager(PermissionType::ExternalStorageWrite).HasPermission();
}

engine::Task<bool> RequestPermission() {
    if (Current().requestPermission) return Current().requestPermission();
    // The manager may go before the answer: its flow keeps nothing of it.
    PermissionManager manager(PermissionType::ExternalStorageWrite);
    return manager.RequestPermissionAsync();
}

engine::Task<void> ShowYesNo(std::string text, std::function<void()> onYes) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(text, true);
    dialog->SetButtonListener(DialogBuilder::YES, std::move(onYes));
    engine::GameObject* shown = dialog->Show();
    // Without a dialog there is no object whose end could be awaited.
    if (!shown) co_return;
    co_await engine::WaitUntilDestroy(shown);
}

engine::Task<void> AskYesNo(std::string text, std::function<void()> onYes) {
    if (Current().askYesNo) return Current().askYesNo(std::move(text), std::move(onYes));
    return ShowYesNo(std::move(text), std::move(onYes));
}

void OpenSettings() {
    if (Current().openSettings) {
        Current().openSettings();
    } else {
        PermissionManager::OpenApplicationSettings();
    }
}

engine::DateTime LocalNow() {
    return Current().localNow ? Current().localNow() : TimeUtil::GetCurrentTime(true);
}

}  // namespace

void PhotoSaver::SetServices(Services services) { Current() = std::move(services); }

engine::Task<bool> PhotoSaver::CheckPermissionAsync() {
    if (HasPermission()) co_return true;
    auto request = RequestPermission();
    co_return co_await request;
}

engine::Task<bool> PhotoSaver::SaveAsync(std::shared_ptr<engine::Texture2D> tex) {
    auto check = CheckPermissionAsync();
    const bool permitted = co_await check;
    if (!permitted) {
        auto asked = AskYesNo(kPermissionText, [] { OpenSettings(); });
        // Waiting here holds back the false answer until the dialog is gone.
        co_await asked;
        co_return false;
    }
    if (!tex) co_return false;
    auto save = Save(tex->EncodeToPNG());
    co_return co_await save;
}

engine::Task<bool> PhotoSaver::Save(std::vector<std::uint8_t> photoData) {
    const std::string& album = engine::AppInfo::ProductName();
    const std::string name = FreeFileName(album, LocalNow());
    if (name.empty() || photoData.empty()) co_return false;
    engine::CompletionSource<bool> saved;
    // The gallery answers through a callback; the completion source turns that into something to
    // await. The lambda keeps its own copy, and only the success flag is passed on.
    engine::Gallery::SaveImage(photoData, album, name, [saved](bool success, const std::string&) mutable {
        saved.TrySetResult(success);
    });
    auto answer = saved.Task();
    co_return co_await answer;
}

std::string PhotoSaver::FreeFileName(const std::string& album, engine::DateTime local) {
    const std::string stem = local.ToString("yyMMdd_HHmmss");
    std::string name = stem + ".png";
    // Each pass tests the name built by the pass before, and n is the suffix to try next. With the
    // plain name and _2 to _1000 all taken, n reaches 1001 and the empty result makes Save answer
    // false.
    for (int n = 2; engine::Gallery::Contains(album, name); ++n) {
        if (n > kMaxSuffix) return {};
        name = stem + "_" + std::to_string(n) + ".png";
    }
    return name;
}

}  // namespace LocalApplication
