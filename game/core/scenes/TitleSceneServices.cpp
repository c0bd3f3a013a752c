#include "game/core/scenes/TitleSceneServices.h"

#include "engine/device/Log.h"
#include "engine/device/UrlOpener.h"

namespace LocalApplication {

std::function<void(const std::string&)> TitleSceneServices::showWeb;

namespace {

void OpenInBrowser(const std::string& url) {
    if (!engine::UrlOpener::Open(url)) engine::Log::Warning("cannot open ", url, " in the browser");
}

const bool kDefaults = (TitleSceneServices::Reset(), true);

}  // namespace

void TitleSceneServices::Reset() { showWeb = OpenInBrowser; }

}  // namespace LocalApplication
