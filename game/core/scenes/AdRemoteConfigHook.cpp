#include "game/core/scenes/AdRemoteConfigHook.h"

namespace LocalApplication {
namespace {

AdRemoteConfigHook::Download& Slot() {
    static AdRemoteConfigHook::Download download;
    return download;
}

}  // namespace

void AdRemoteConfigHook::SetDownload(Download download) { Slot() = std::move(download); }

void AdRemoteConfigHook::StartDownload(std::function<void()> onFetchCompleted) {
    // A copy: the service may install another while it starts.
    const Download download = Slot();
    if (download) download(std::move(onFetchCompleted));
}

}  // namespace LocalApplication
