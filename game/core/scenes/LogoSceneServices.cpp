/*
 * Stores the logo scene's hooks and their defaults, which do nothing or answer at once without an
 * error.
 */
#include "game/core/scenes/LogoSceneServices.h"

namespace LocalApplication {

std::function<void()> LogoSceneServices::createBestShotCache;
std::function<void(LogoSceneServices::ErrorCallback)> LogoSceneServices::requestConsentInfo;
std::function<void(LogoSceneServices::ErrorCallback)> LogoSceneServices::showConsentFormIfRequired;

namespace {

// Calls back before returning, so with the defaults LogoScene goes from the consent request to the
// form request within the same call.
void AnswerWithoutError(const LogoSceneServices::ErrorCallback& callback) {
    if (callback) callback(std::nullopt);
}

// Runs once, before main, so the hooks never start out empty.
const bool kDefaults = (LogoSceneServices::Reset(), true);

}  // namespace

void LogoSceneServices::Reset() {
    createBestShotCache = [] {};
    requestConsentInfo = AnswerWithoutError;
    showConsentFormIfRequired = AnswerWithoutError;
}

}  // namespace LocalApplication
