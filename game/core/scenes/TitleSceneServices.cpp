/*
 * Holds the replaceable functions through which the title reaches the web view and the data
 * transfer, and gives them working defaults before the program's main code runs.
 */
#include "game/core/scenes/TitleSceneServices.h"

#include "engine/device/Log.h"
#include "engine/device/UrlOpener.h"

namespace LocalApplication {

std::function<void(const std::string&)> TitleSceneServices::showWeb;
std::function<bool()> TitleSceneServices::isWebShowing;
std::function<std::optional<TitleSceneServices::PendingTransfer>()> TitleSceneServices::pendingTransfer;
std::function<TitleSceneServices::StopRequest(TitleSceneServices::AnswerCallback)> TitleSceneServices::cancelTransfer;
TitleSceneServices::SendCode TitleSceneServices::sendCode;
std::function<void()> TitleSceneServices::renewTransferState;

namespace {

void OpenInBrowser(const std::string& url) {
    if (!engine::UrlOpener::Open(url)) engine::Log::Warning("cannot open ", url, " in the browser");
}

// Runs Reset during static initialisation. It must stay below the definitions above: objects of
// one source file are initialised in order, and Reset assigns to them.
const bool kDefaults = (TitleSceneServices::Reset(), true);

}  // namespace

void TitleSceneServices::Reset() {
    showWeb = OpenInBrowser;
    isWebShowing = [] { return false; };
    pendingTransfer = [] { return std::optional<PendingTransfer>(); };
    // Left empty on purpose, as HasDataTransfer tests sendCode for emptiness.
    cancelTransfer = nullptr;
    sendCode = nullptr;
    renewTransferState = [] {};
}

}  // namespace LocalApplication
